// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveImage.h"
#include "gui/WindowFrame.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QVector>

#include <optional>

class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QTabWidget;
class QWidget;

// The main window. It owns the save image `h` and carries every operation of the editor;
// each operation checks for a save, asks the user, calls the image and tells the user. The
// pages and windows are built elsewhere and given what they need: the image, the frame and
// messages (`frame`), and the operations their buttons call.
class App : public QMainWindow
{
    Q_OBJECT

public:
    App();

    // ---- The save image and its primitives ----
    bool checkforsave();
    quint32 readFromPosition(qint64 startOffset, qint64 endOffset, ValueKind type) const;
    void writeToPosition(quint32 value, qint64 startOffset, qint64 endOffset, ValueKind type);
    bool writeToPositionStr(const QByteArray &hexstring, qint64 startOffset, qint64 endOffset);

    // The loaded image, if any; for the editors and for tests.
    const std::optional<SaveImage> &image() const { return h; }
    QString resourcePrefix() const { return dir; }

    // ---- Opening and saving ----
    void openfile();
    void savefile();
    // The steps after the dialogs; they tell the user of any failure.
    bool openPath(const QString &path);
    bool savePath(const QString &path);

    // ---- Help menu ----
    void show_howto();
    void show_about();

    // ---- Drag and drop ----
    // One local file dropped on the window opens as with "&Open"; any other drop is refused.
protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    // Runs `window` in the frame every window of the program's has (WindowFrame).
    void runOwnWindow(QDialog &window, const QString &title, const QString &iconFile, QSize size);

protected:
    // Once the window has first been painted, it does ahead, when idle, what the first
    // opening of each window would: decoding its icon, working out its texts' sizes, drawing
    // its glyphs.
    bool event(QEvent *event) override;

public:
    // ---- General page and amount editors ----
    void inputGold();
    void inputSP();
    void inputHammers();
    void inputTickets();
    void inputSnackS();
    void inputSnackM();
    void inputSnackL();
    void inputShuffleAll();
    void inputAllPrimaries();
    void inputAllSupports();
    void inputFiller();
    void inputRematch();
    void inputDamage50();
    void inputSlowFSCharging();
    void inputWeakenMinions();
    void inputHealthDrain();
    void inputDisableItems();
    void inputShieldSpacer();
    void inputSluggishShield();
    // The one flow behind the nineteen above (AmountField is in core/FieldTables.h).
    void inputAmount(const struct AmountField &field);
    void inputLanguage();
    void unlockmilestones();
    void unlockmiiclothes();

    // ---- Items page ----
    // Puts the picture at `image` (a full path) on `tab` at (x, y), fitted into 20 x 20.
    static void showSprite(QWidget *tab, const QString &image, int x, int y);

    // ---- Character Menu ----
    void show_charmenu();
    // Toggles one fighter's flag between locked (0) and unlocked (1).
    void characterwrite(qint64 charoffset, const QString &charactername);
    // `mode` is "lock" or "unlock"; sets the flag of every roster slot.
    void characterlockunlockall(const QString &mode);

signals:
    // A fighter's flag was written; sent before the user is told, so an open Character Menu
    // shows the new state under the message.
    void fighterFlagsChanged();
    // What the first frame left for later (the other pages, the windows' first openings) is
    // done: what a player meets from here on is what every later start meets.
    void deferredWorkDone();

public:
    // ---- Statistics ----
    // `category` is a stat section's name, as in `statSections`.
    void show_statwindow(const QString &category);

private:
    void prepareWindows();
    struct CharacterMenuActions menuActions();
    // Sets every byte of `runs` to 0xFF, then says `text`.
    void unlockRuns(const struct ByteRun *runs, std::size_t count, const QString &title,
                    const QString &text);
    void initUI();
    void buildMenus();
    void buildPages();
    // A picture of the resource folder, by file name.
    QIcon resourceIcon(const QString &file) const;
    QIcon resourceIcon(const char *file) const;
    void buildGeneralPage(QWidget *page);
    void buildItemsPage(QWidget *page);
    void buildCharactersPage(QWidget *page);
    void buildAdventurePage(QWidget *page);
    void buildStatsPage(QWidget *page);

    std::optional<SaveImage> h;
    // The file `h` was opened from: the save dialog proposes its name in its folder, so that
    // Save replaces the file that was opened. Part of the loaded save, not a setting.
    QString openedFile;
    QString dir;
    // Each picture read once: the windows and message boxes ask for "icon.ico" at every
    // opening; a size is decoded the first time it is asked for.
    mutable QHash<QString, QIcon> icons;
    QTabWidget *tabContainer = nullptr;
    const WindowFrame frame{this, [this](const QString &file) {
                                return resourceIcon(file);
                            }};
    bool windowsPrepared = false;
};
