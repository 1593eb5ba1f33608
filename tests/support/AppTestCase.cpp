// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestCase.h"

#include "core/FieldLookup.h"
#include "gui/Startup.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest>

QPushButton *buttonNamed(const QWidget *parent, const QString &name, NameMatch match)
{
    if (!parent)
        return nullptr;
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        const QString shown = button->accessibleName();
        // An abbreviated label is named in full; the label finds it too.
        if (shown == name || button->text() == name ||
            (match == NameMatch::Loose && nameKey(shown) == nameKey(name)))
            return button;
    }
    return nullptr;
}

void AppTestCase::initTestCase()
{
    // The tests answer Qt's own file dialogs; a platform's native one is no widget to find.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    setupApplication(*qApp);
}

void AppTestCase::init()
{
    folder = std::make_unique<SaveFolder>();
    app = std::make_unique<App>();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
}

void AppTestCase::cleanup()
{
    app.reset();
    folder.reset();
}

QWidget *showPage(App *app, const QString &title)
{
    auto *tabs = app->findChild<QTabWidget *>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title) {
            tabs->setCurrentIndex(i);
            return tabs->widget(i);
        }
    }
    return nullptr;
}

QPushButton *AppTestCase::pageButton(const QString &pageTitle, const QString &name,
                                     NameMatch match) const
{
    return buttonNamed(page(pageTitle), name, match);
}
