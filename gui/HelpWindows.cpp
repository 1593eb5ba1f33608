// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows of the Help menu: the steps for using the program, and About.

#include "gui/App.h"

#include "gui/AboutLinks.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *addLabel(QVBoxLayout *layout, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(alignment);
    layout->addWidget(label);
    return label;
}

// One row of the About window, top to bottom. A row without text is stretch space; `link`
// fills the row's "%1" and makes its links open in the desktop's browser.
struct AboutRow {
    const char *text;
    Qt::AlignmentFlag alignment;
    const char *link;
};

constexpr AboutRow aboutRows[] = {
    {"<b>Tarnwick is free.</b> If you paid for it, you were sold something that costs "
     "nothing: ask for your money back.",
     Qt::AlignCenter, nullptr},
    {nullptr, Qt::AlignCenter, nullptr},
    {"Tarnwick comes with no warranty. Keep a copy of your original save before you "
     "overwrite it. Tarnwick is not connected with the makers of the game.",
     Qt::AlignCenter, nullptr},
    {nullptr, Qt::AlignCenter, nullptr},
    {"Created by: <b><a href=\"%1\">The Tarnwick Team</a></b>", Qt::AlignLeft,
     AboutLinks::homepage},
    {"<br>Special Thanks: <a href=\"%1\">all Tarnwick contributors</a>", Qt::AlignLeft,
     AboutLinks::contributors},
    {"<b><a href=\"%1\">Report a problem</a></b>", Qt::AlignRight, AboutLinks::issues},
};

} // namespace

void App::show_howto()
{
    QDialog window(nullptr, ownWindowFlags);
    auto *layout = new QVBoxLayout(&window);
    addLabel(layout, tr("<center><b>HOW TO USE</b><br><br></center>"), Qt::AlignLeft);
    addLabel(layout,
             tr("<ul><li>1. Dump your save with your preferred save manager</li>"
                "<li>2. Open your save (system_data.bin)</li>"
                "<li>3. Edit stuff to your liking</li>"
                "<li>4. Save it (Ctrl + S)</li>"
                "<li>5. Overwrite your save with the one you just edited</li>"
                "<li>6. That's it!</li></ul>"),
             Qt::AlignLeft);
    layout->addStretch();
    runOwnWindow(window, tr("How To Use"), QStringLiteral("help.png"), QSize(360, 160));
}

void App::show_about()
{
    QDialog window(nullptr, ownWindowFlags);
    auto *layout = new QVBoxLayout(&window);
    for (const AboutRow &row : aboutRows) {
        if (!row.text) {
            layout->addStretch();
            continue;
        }
        QString text = tr(row.text);
        if (row.link)
            text = text.arg(QString::fromUtf8(row.link).toHtmlEscaped());
        QLabel *label = addLabel(layout, text, row.alignment);
        // The notices are sentences; the fixed width must not cut them off.
        label->setWordWrap(!row.link);
        if (row.link) {
            label->setOpenExternalLinks(true);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
        }
    }
    runOwnWindow(window, tr("About"), QStringLiteral("about.png"), QSize(420, 300));
}
