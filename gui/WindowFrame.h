// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QSize>

#include <functional>

class QDialog;
class QWidget;

// Every window the program builds itself runs in this frame: no parent, title and close
// button only, a fixed size, and the whole program blocked until it closes. A window with a
// layout grows past `size` only where the platform's font needs room, so no text is cut.
// Every message box is made here too. The frame takes its pictures from `icons` and draws
// at the pixel ratio of `screenOf`.
class WindowFrame
{
public:
    using Icons = std::function<QIcon(const QString &file)>;

    WindowFrame(const QWidget *screenOf, Icons icons);

    // A window made with these flags opens faster: they need not be set again.
    static constexpr Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

    void run(QDialog &window, const QString &title, const QString &iconFile, QSize size) const;
    // Sizes `window` as run would and draws it once, out of sight.
    void prepare(QDialog &window, const QString &iconFile, QSize size) const;
    static void fit(QDialog &window, QSize size);

    // No parent, an icon, a text, a title and, unless `withWindowIcon` is false, the
    // program's icon.
    void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                     bool withWindowIcon = true) const;

private:
    const QWidget *m_screenOf;
    Icons m_icons;
};
