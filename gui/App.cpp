// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/App.h"

#include "core/FieldTables.h"
#include "core/Version.h"
#include "gui/Accessibility.h"
#include "gui/CharacterMenu.h"
#include "gui/GeneralPage.h"
#include "gui/HelpWindows.h"
#include "gui/ItemsPage.h"
#include "gui/OnDemandIcon.h"
#include "gui/PageFit.h"
#include "gui/StatsWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// A page whose controls are made only when it is first shown, or when the program is idle,
// whichever comes first: the first frame shows the first page alone.
class LazyPage : public QWidget
{
public:
    void setVisible(bool visible) override
    {
        if (visible)
            build();
        QWidget::setVisible(visible);
    }

    void build()
    {
        if (!m_build)
            return;
        const std::function<void()> build = std::move(m_build);
        m_build = nullptr;
        build();
    }

    std::function<void()> m_build;
};

} // namespace

App::App()
    : dir(QStringLiteral(":/resources/"))
{
    // The pictures live in a static library; this keeps the linker from dropping them.
    Q_INIT_RESOURCE(resources);
    installAccessibility();
    // The title bar and the task bar take the small sizes. On X11 every size a window's icon
    // holds is converted and sent before its first frame, the large ones as much as the rest
    // of the icons together, so they follow once the frame is up.
    setWindowIcon(iconUpTo(resourceIcon(QStringLiteral("icon.ico")), 48, qApp->devicePixelRatio()));

    // Centre the frame the window has before any size is applied, as the window has always
    // been placed; the fixed size then grows from that rectangle's top-left corner.
    QRect placed = frameGeometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());

    setFixedSize(580, 240);
    setAcceptDrops(true);
    initUI();
}

void App::initUI()
{
    setWindowTitle(QStringLiteral("Tarnwick " TARNWICK_VERSION));
    buildMenus();
    buildPages();
    show();
}

QIcon App::resourceIcon(const QString &file) const
{
    auto found = icons.constFind(file);
    if (found == icons.constEnd())
        found = icons.insert(file, onDemandIcon(dir + file));
    return *found;
}

QIcon App::resourceIcon(const char *file) const
{
    return resourceIcon(QLatin1String(file));
}

void App::buildMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *open =
        fileMenu->addAction(resourceIcon("open_file.png"), tr("&Open"), this, &App::openfile);
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction *save =
        fileMenu->addAction(resourceIcon("save_file.png"), tr("&Save"), this, &App::savefile);
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // Spelled out: QKeySequence::Quit has no binding on Windows.
    QAction *exit =
        fileMenu->addAction(resourceIcon("exit.png"), tr("&Exit"), qApp, &QCoreApplication::quit);
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *howto =
        helpMenu->addAction(resourceIcon("help.png"), tr("&How to use"), this, &App::show_howto);
    howto->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    helpMenu->addAction(resourceIcon("about.png"), tr("&About"), this, &App::show_about);

    QToolBar *toolbar = addToolBar(tr("File"));
    toolbar->setMovable(false);
    toolbar->addAction(resourceIcon("open_file.png"), tr("Open File"), this, &App::openfile);
    toolbar->addAction(resourceIcon("save_file.png"), tr("Save File"), this, &App::savefile);
}

void App::buildPages()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    tabContainer = new QTabWidget(central);
    speakCurrentTab(tabContainer->tabBar());
    layout->addWidget(tabContainer);
    setCentralWidget(central);

    struct PageRow {
        const char *title;
        void (App::*build)(QWidget *);
    };
    static constexpr PageRow pages[] = {
        {QT_TRANSLATE_NOOP("App", "General"), &App::buildGeneralPage},
        {QT_TRANSLATE_NOOP("App", "Items"), &App::buildItemsPage},
        {QT_TRANSLATE_NOOP("App", "Characters"), &App::buildCharactersPage},
        {QT_TRANSLATE_NOOP("App", "Adventure Mode"), &App::buildAdventurePage},
        {QT_TRANSLATE_NOOP("App", "Stats"), &App::buildStatsPage},
    };
    for (const PageRow &row : pages) {
        auto *page = new LazyPage;
        // Said when focus enters the page, as on Ctrl+Tab. Marked first: naming the page, or
        // adding it, already makes its accessible object.
        presentAsGroup(page);
        page->setAccessibleName(tr(row.title));
        page->m_build = [this, page, build = row.build] {
            (this->*build)(page);
            fitButtonsToPage(page);
            // Return and Enter press a focused button, as Space does; Qt does so by itself
            // only in dialogs.
            for (QPushButton *button : page->findChildren<QPushButton *>())
                button->setAutoDefault(true);
        };
        tabContainer->addTab(page, tr(row.title));
    }
    // Adventure Mode is not editable yet.
    tabContainer->setTabEnabled(3, false);
    tabContainer->setCurrentIndex(0);
}

void App::buildAdventurePage(QWidget *page)
{
    auto *slotChoice = new QComboBox(page);
    slotChoice->addItems({tr("Slot 1"), tr("Slot 2"), tr("Slot 3")});
    slotChoice->move(50, 50);
}

void App::runOwnWindow(QDialog &window, const QString &title, const QString &iconFile, QSize size)
{
    frame.run(window, title, iconFile, size);
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !windowsPrepared) {
        windowsPrepared = true;
        // The pages not shown yet, one at a time, before a player could switch to them.
        for (int i = 0; i < tabContainer->count(); ++i) {
            auto *page = static_cast<LazyPage *>(tabContainer->widget(i));
            QTimer::singleShot(0, page, [page] { page->build(); });
        }
        // Late enough to stay out of the way of anything the first paint set going.
        QTimer::singleShot(250, this, &App::prepareWindows);
    }
    return QMainWindow::event(event);
}

void App::prepareWindows()
{
    setWindowIcon(resourceIcon(QStringLiteral("icon.ico")));
    prepareHelpWindows(frame);
    prepareStatWindow(frame);
    prepareCharacterMenu(this, frame, dir, h, this, menuActions(),
                         [this] { emit deferredWorkDone(); });
}

// ---- The pages: each button calls one of the operations below ----

void App::buildGeneralPage(QWidget *page)
{
    const auto call = [this](void (App::*operation)()) {
        return [this, operation] {
            (this->*operation)();
        };
    };
    GeneralPageActions actions;
    actions.language = call(&App::inputLanguage);
    actions.gold = call(&App::inputGold);
    actions.sp = call(&App::inputSP);
    actions.hammers = call(&App::inputHammers);
    actions.tickets = call(&App::inputTickets);
    actions.milestones = call(&App::unlockmilestones);
    actions.miiClothes = call(&App::unlockmiiclothes);
    fillGeneralPage(page, actions);
}

void App::buildItemsPage(QWidget *page)
{
    fillItemsPage(page, dir, [this](Amount amount) { inputAmount(amountField(amount)); });
}

void App::showSprite(QWidget *tab, const QString &image, int x, int y)
{
    ::showSprite(tab, image, x, y);
}

void App::buildCharactersPage(QWidget *page)
{
    fillCharactersPage(page, [this] { show_charmenu(); });
}

void App::buildStatsPage(QWidget *page)
{
    fillStatsPage(page, [this](const QString &section) { show_statwindow(section); });
}

// ---- The windows ----

void App::show_howto()
{
    showHowTo(frame);
}

void App::show_about()
{
    showAbout(frame);
}

CharacterMenuActions App::menuActions()
{
    return {[this](qint64 offset, const QString &name) { characterwrite(offset, name); },
            [this](const QString &mode) {
                characterlockunlockall(mode);
            }};
}

void App::show_charmenu()
{
    const qreal fit = characterMenuFit(this);
    CharacterMenu window(dir, h, fit, menuActions());
    // Every write to a flag comes back here before its message opens.
    connect(this, &App::fighterFlagsChanged, &window, [&window] { window.showFlags(); });
    window.moveByArrows();
    frame.run(window, tr("Character Menu"), QStringLiteral("icon.ico"), characterMenuSize(fit));
}

void App::show_statwindow(const QString &category)
{
    if (!checkforsave())
        return;
    if (const StatSection *section = statSectionNamed(category))
        runStatWindow(frame, *h, *section);
}
