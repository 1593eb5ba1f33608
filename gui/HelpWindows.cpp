// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows of the Help menu: the steps for using the program, and About.

#include "gui/App.h"

#include "gui/AboutLinks.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A rich-text label that works out its sizes once per text, font and screen. QLabel lays its
// whole text out again for every size a layout asks of it, twice over: some forty layouts for
// one opening of About, where the window needs one per label to paint.
class HelpLabel : public QLabel
{
public:
    HelpLabel(const QString &text, Qt::Alignment alignment, bool wordWrap)
    {
        setTextFormat(Qt::RichText);
        setAlignment(alignment);
        setWordWrap(wordWrap);
        setText(text);
    }

    QSize sizeHint() const override { return sizes().hint; }
    QSize minimumSizeHint() const override { return sizes().minimum; }
    int heightForWidth(int width) const override
    {
        Sizes &known = sizes();
        auto found = known.heights.constFind(width);
        if (found == known.heights.constEnd())
            found = known.heights.insert(width, QLabel::heightForWidth(width));
        return *found;
    }

private:
    struct Sizes {
        QSize hint, minimum;
        QHash<int, int> heights;
    };

    Sizes &sizes() const
    {
        static QHash<QString, Sizes> known;
        const QString key = QStringLiteral("%1 %2 %3 %4 %5 ")
                                .arg(font().key())
                                .arg(logicalDpiX())
                                .arg(logicalDpiY())
                                .arg(int(alignment()))
                                .arg(wordWrap()) +
                            text();
        auto found = known.find(key);
        if (found == known.end())
            found = known.insert(key, {QLabel::sizeHint(), QLabel::minimumSizeHint(), {}});
        return *found;
    }
};

QLabel *addLabel(QVBoxLayout *layout, const QString &text, Qt::Alignment alignment,
                 bool wordWrap = false)
{
    auto *label = new HelpLabel(text, alignment, wordWrap);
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
    {QT_TRANSLATE_NOOP(
         "App", "<b>Tarnwick is free.</b> If you paid for it, you were sold something that costs "
                "nothing: ask for your money back."),
     Qt::AlignCenter, nullptr},
    {nullptr, Qt::AlignCenter, nullptr},
    {QT_TRANSLATE_NOOP(
         "App", "Tarnwick comes with no warranty. Keep a copy of your original save before you "
                "overwrite it. Tarnwick is not connected with the makers of the game."),
     Qt::AlignCenter, nullptr},
    {nullptr, Qt::AlignCenter, nullptr},
    {QT_TRANSLATE_NOOP("App", "Created by: <b><a href=\"%1\">The Tarnwick Team</a></b>"),
     Qt::AlignLeft, AboutLinks::homepage},
    {QT_TRANSLATE_NOOP("App", "<br>Special Thanks: <a href=\"%1\">all Tarnwick contributors</a>"),
     Qt::AlignLeft, AboutLinks::contributors},
    {QT_TRANSLATE_NOOP("App", "<b><a href=\"%1\">Report a problem</a></b>"), Qt::AlignRight,
     AboutLinks::issues},
};

void buildHowTo(QDialog &window)
{
    auto *layout = new QVBoxLayout(&window);
    addLabel(layout, App::tr("<center><b>HOW TO USE</b><br><br></center>"), Qt::AlignLeft);
    addLabel(layout,
             App::tr("<ul><li>1. Dump your save with your preferred save manager</li>"
                     "<li>2. Open your save (system_data.bin)</li>"
                     "<li>3. Edit stuff to your liking</li>"
                     "<li>4. Save it (Ctrl + S)</li>"
                     "<li>5. Overwrite your save with the one you just edited</li>"
                     "<li>6. That's it!</li></ul>"),
             Qt::AlignLeft);
    layout->addStretch();
}

void buildAbout(QDialog &window)
{
    auto *layout = new QVBoxLayout(&window);
    for (const AboutRow &row : aboutRows) {
        if (!row.text) {
            layout->addStretch();
            continue;
        }
        QString text = App::tr(row.text);
        if (row.link)
            text = text.arg(QString::fromUtf8(row.link).toHtmlEscaped());
        // The notices are sentences; the fixed width must not cut them off.
        QLabel *label = addLabel(layout, text, row.alignment, !row.link);
        if (row.link) {
            label->setOpenExternalLinks(true);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
        }
    }
}

const QSize howToSize(360, 160);
const QSize aboutSize(420, 300);

} // namespace

void App::show_howto()
{
    QDialog window(nullptr, ownWindowFlags);
    buildHowTo(window);
    runOwnWindow(window, tr("How To Use"), QStringLiteral("help.png"), howToSize);
}

void App::show_about()
{
    QDialog window(nullptr, ownWindowFlags);
    buildAbout(window);
    runOwnWindow(window, tr("About"), QStringLiteral("about.png"), aboutSize);
}

void App::prepareHelpWindows()
{
    QDialog howTo(nullptr, ownWindowFlags);
    buildHowTo(howTo);
    prepareOwnWindow(howTo, QStringLiteral("help.png"), howToSize);
    QDialog about(nullptr, ownWindowFlags);
    buildAbout(about);
    prepareOwnWindow(about, QStringLiteral("about.png"), aboutSize);
}
