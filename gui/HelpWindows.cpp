// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows of the Help menu: the steps for using the program, and About.

#include "gui/HelpWindows.h"

#include "gui/AboutLinks.h"
#include "gui/Accessibility.h"
#include "gui/FocusRing.h"
#include "gui/LinkOpener.h"
#include "gui/WindowFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// A rich-text label that works out its sizes once per text, font and screen. QLabel lays its
// whole text out again for every size a layout asks of it, twice over: some forty layouts for
// one opening of About, where the window needs one per label to paint.
class HelpLabel : public QLabel
{
public:
    // A link's target, when the label is one link, so a screen reader takes it for the link;
    // marked before the text, since setting that makes the label's accessible object.
    HelpLabel(const QString &text, Qt::Alignment alignment, bool wordWrap,
              const QString &link = QString())
    {
        if (!link.isEmpty())
            presentAsLink(this, link);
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

constexpr int ringRoom = FocusRing::width + 1;

// A row of About that holds a link: a Tab stop of its own, read as a link, that Return and
// Space follow as a click on the link does, and that shows its focus.
class LinkRow : public HelpLabel
{
public:
    LinkRow(const QString &text, Qt::Alignment alignment, const QString &target)
        : HelpLabel(text, alignment, false, target)
        , m_target(target)
    {
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        setFocusPolicy(Qt::StrongFocus);
        // Room for the ring and a pixel of background on each side of it, inside the row:
        // the text starts at the row's edge, and a ring drawn there would cover its first
        // letter and its underline.
        setContentsMargins(ringRoom, ringRoom, ringRoom, ringRoom);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!(event->modifiers() & ~Qt::KeypadModifier)) {
                emit linkActivated(m_target);
                return;
            }
            break;
        default:
            break;
        }
        HelpLabel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        HelpLabel::paintEvent(event);
        if (!hasFocus())
            return;
        // Round the text where it stands, not the whole width the row is given.
        const QMargins margins = contentsMargins();
        const QSize text =
            (sizeHint() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                .boundedTo(contentsRect().size());
        const QRect area = QStyle::alignedRect(layoutDirection(), alignment(), text, contentsRect())
                               .adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom);
        QPainter painter(this);
        drawFocusRing(painter, area, palette().color(backgroundRole()));
    }

private:
    QString m_target;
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
    addLabel(layout,
             QCoreApplication::translate("App", "<center><b>HOW TO USE</b><br><br></center>"),
             Qt::AlignLeft);
    addLabel(layout,
             QCoreApplication::translate(
                 "App", "<ul><li>1. Dump your save with your preferred save manager</li>"
                        "<li>2. Open your save (system_data.bin)</li>"
                        "<li>3. Edit stuff to your liking</li>"
                        "<li>4. Save it (Ctrl + S)</li>"
                        "<li>5. Overwrite your save with the one you just edited</li>"
                        "<li>6. That's it!</li></ul>"),
             Qt::AlignLeft);
    layout->addStretch();
}

void buildAbout(QDialog &window, const std::function<void(const QUrl &)> &open)
{
    auto *layout = new QVBoxLayout(&window);
    for (const AboutRow &row : aboutRows) {
        if (!row.text) {
            layout->addStretch();
            continue;
        }
        QString text = QCoreApplication::translate("App", row.text);
        if (row.link)
            text = text.arg(QString::fromUtf8(row.link).toHtmlEscaped());
        if (!row.link) {
            // The notices are sentences; the fixed width must not cut them off.
            addLabel(layout, text, row.alignment, true);
            continue;
        }
        auto *link = new LinkRow(text, row.alignment, QString::fromUtf8(row.link));
        layout->addWidget(link);
        // Opened here rather than by the label, which would say nothing when it fails.
        QObject::connect(link, &QLabel::linkActivated, &window,
                         [open](const QString &target) { open(QUrl(target)); });
    }
}

const QSize howToSize(360, 160);
const QSize aboutSize(420, 300);

} // namespace

void showHowTo(const WindowFrame &frame)
{
    QDialog window(nullptr, WindowFrame::flags);
    buildHowTo(window);
    frame.run(window, QCoreApplication::translate("App", "How To Use"), QStringLiteral("help.png"),
              howToSize);
}

void showAbout(const WindowFrame &frame)
{
    QDialog window(nullptr, WindowFrame::flags);
    buildAbout(window, [&frame, &window](const QUrl &target) {
        // Told only while About is open: afterwards the message would come out of nowhere.
        openLink(target, &window, [&frame, target] {
            frame.showMessage(
                QMessageBox::Warning, QCoreApplication::translate("App", "Error"),
                QCoreApplication::translate("App", "No web browser could be started to open %1")
                    .arg(target.toDisplayString().toHtmlEscaped()));
        });
    });
    frame.run(window, QCoreApplication::translate("App", "About"), QStringLiteral("about.png"),
              aboutSize);
}

void prepareHelpWindows(const WindowFrame &frame)
{
    QDialog howTo(nullptr, WindowFrame::flags);
    buildHowTo(howTo);
    frame.prepare(howTo, QStringLiteral("help.png"), howToSize);
    QDialog about(nullptr, WindowFrame::flags);
    buildAbout(about, [](const QUrl &) {});
    frame.prepare(about, QStringLiteral("about.png"), aboutSize);
}
