// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SaveFixture.h"
#include "gui/App.h"

#include <QObject>
#include <QPushButton>

#include <memory>

// The push button under `parent` whose accessible name is `name` (a button's text without its
// "&&" marks). Loose also takes the name's key form ("games-more" for "Games & More").
enum class NameMatch { Exact, Loose };
QPushButton *buttonNamed(const QWidget *parent, const QString &name,
                         NameMatch match = NameMatch::Exact);

// The tab of `app` titled `title`, made current so that its buttons have their shown size.
QWidget *showPage(App *app, const QString &title);

// The base of every test that drives the window: the program's style and font once, then a
// fresh main window and a fresh temporary folder for each test function, so no test sees
// another's save.
class AppTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QWidget *page(const QString &title) const { return showPage(app.get(), title); }
    QPushButton *pageButton(const QString &pageTitle, const QString &name,
                            NameMatch match = NameMatch::Exact) const;

    std::unique_ptr<App> app;
    std::unique_ptr<SaveFolder> folder;
};
