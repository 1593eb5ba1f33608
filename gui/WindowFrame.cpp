// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowFrame.h"

#include <QDialog>
#include <QImage>
#include <QLayout>

#include <utility>

WindowFrame::WindowFrame(const QWidget *screenOf, Icons icons)
    : m_screenOf(screenOf)
    , m_icons(std::move(icons))
{}

void WindowFrame::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                              bool withWindowIcon) const
{
    QMessageBox box(icon, title, text);
    if (withWindowIcon)
        box.setWindowIcon(m_icons(QStringLiteral("icon.ico")));
    box.exec();
}

// Grows `size` to the layout's total minimum on each axis, then fixes it; a 300x200 request with a
// 320x180 minimum becomes a fixed 320x200, and a window without a layout keeps `size` exactly.
void WindowFrame::fit(QDialog &window, QSize size)
{
    if (const QLayout *layout = window.layout())
        size = size.expandedTo(layout->totalMinimumSize());
    window.setFixedSize(size);
}

void WindowFrame::run(QDialog &window, const QString &title, const QString &iconFile,
                      QSize size) const
{
    window.setWindowFlags(flags);
    window.setWindowTitle(title);
    window.setWindowIcon(m_icons(iconFile));
    fit(window, size);
    // Blocks every other window of the program while `exec` runs, until this one closes.
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

void WindowFrame::prepare(QDialog &window, const QString &iconFile, QSize size) const
{
    window.setWindowFlags(flags);
    // The frame asks for every size of its icon at every opening; the first one decodes them.
    const QIcon icon = m_icons(iconFile);
    // Each pixmap is asked for and dropped; only the decoding it causes matters.
    for (const QSize &available : icon.availableSizes())
        icon.pixmap(available);
    fit(window, size);
    const qreal ratio = m_screenOf->devicePixelRatioF();
    // The image is in device pixels: a 400x300 window at ratio 1.5 gives 600x450, and setting the
    // ratio lets `render` draw in the window's own units.
    QImage drawn(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    window.render(&drawn);
}
