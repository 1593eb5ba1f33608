// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Records how far a simulated drag got with the window; the defaults stand for a drag refused at
// once.
struct SeenDrop {
    bool enterAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags `data` onto the middle of the window's page and lets go, as the window system
// does: the window is told of the enter, of a move (accepted when the enter was), then of the
// drop, or of the drag leaving when the window refused it.
SeenDrop dragOnto(App *app, const QMimeData &data,
                  Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SeenDrop seen;
    QWindow *window = app->windowHandle();
    auto *tabs = app->findChild<QTabWidget *>();
    QWidget *page = tabs->currentWidget();
    const QPoint at = page->mapTo(app, page->rect().center());

    QDragEnterEvent enter(at, possible, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(window, &enter);
    // An enter accepted with IgnoreAction still counts as refused, so a window must both accept
    // and pick a real action for the drag to go on.
    seen.enterAccepted = enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction;
    if (!seen.enterAccepted) {
        // On refusal the drag is ended with a leave, as the window system would end it, and no
        // move or drop is sent.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return seen;
    }
    QDragMoveEvent move(at, possible, &data, Qt::LeftButton, modifiers);
    // The move carries the action the enter chose and starts accepted, so the window refuses it
    // only by ignoring it.
    move.setDropAction(enter.dropAction());
    move.accept();
    QCoreApplication::sendEvent(window, &move);

    QDropEvent drop(at, possible, &data, Qt::LeftButton, modifiers);
    // The drop takes the move's action, including any change the window made while handling the
    // move.
    drop.setDropAction(move.dropAction());
    QCoreApplication::sendEvent(window, &drop);
    seen.dropAccepted = drop.isAccepted();
    // The final action is reported, so a test can see a move request turned into a copy.
    seen.action = drop.dropAction();
    return seen;
}

// Returns a new QMimeData that the caller owns, with one local file URL per path, in the given
// order.
QMimeData *files(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

class TestDragDrop : public AppTestCase
{
    Q_OBJECT

private slots:
    void droppedSaveOpens();
    void droppedWrongSizeIsNotValid();
    void otherDropsAreIgnored_data();
    void otherDropsAreIgnored();
    void dropWhileAWindowIsOpenIsIgnored();
};

void TestDragDrop::droppedSaveOpens()
{
    const QByteArray bytes = patternedSave();
    const QString path = folder->write(QStringLiteral("system_data.bin"), bytes);
    const std::unique_ptr<QMimeData> data(files({path}));

    // Shift asks for a move; the drop is taken as a copy all the same, so the file manager
    // that started the drag keeps its file.
    SeenDrop seen;
    // Any message box during the drag fails the check, so a valid save must open without asking
    // anything.
    QVERIFY(expectNoModal([&] {
        seen = dragOnto(app.get(), *data, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
    }));
    QVERIFY(seen.enterAccepted);
    QVERIFY(seen.dropAccepted);
    QCOMPARE(seen.action, Qt::CopyAction);
    // Polled rather than checked once, in case the window opens the file after the drop event has
    // returned.
    QTRY_VERIFY(app->image().has_value());
    QCOMPARE(app->image()->bytes(), bytes);
    // The dropped file on disk is unchanged, which a copy leaves it.
    QCOMPARE(readAll(path), bytes);
}

void TestDragDrop::droppedWrongSizeIsNotValid()
{
    const QByteArray first = patternedSave();
    // A good save is loaded first, so the test can show that the refused file leaves it in place.
    QVERIFY(app->openPath(folder->write(QStringLiteral("good.bin"), first)));
    const QString bad =
        folder->write(QStringLiteral("bad.bin"), QByteArray(int(SaveImage::FileSize) - 1, 'x'));
    const std::unique_ptr<QMimeData> data(files({bad}));

    SeenDrop drop;
    SeenMessage seen;
    // The drop itself is accepted; the rejection comes afterwards, as a warning box.
    QVERIFY(expectMessage([&] { drop = dragOnto(app.get(), *data); }, &seen));
    QVERIFY(drop.dropAccepted);
    QCOMPARE(seen.title, QStringLiteral("Not valid"));
    QCOMPARE(seen.text, QStringLiteral("Not a valid savefile!"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY(seen.hasWindowIcon);
    QCOMPARE(app->image()->bytes(), first);
}

void TestDragDrop::otherDropsAreIgnored_data()
{
    QTest::addColumn<QString>("kind");
    // Kept as an int so QFETCH can read it; it is turned back into Qt::DropActions when used.
    QTest::addColumn<int>("possible"); // Qt::DropActions
    const int copy = Qt::CopyAction;
    QTest::newRow("two files") << "two files" << copy;
    QTest::newRow("text naming a file") << "text" << copy;
    QTest::newRow("remote address") << "remote" << copy;
    QTest::newRow("folder") << "folder" << copy;
    // A single valid file, but only a move is offered, and these drops are taken only as copies.
    QTest::newRow("move only") << "one file" << int(Qt::MoveAction);
}

void TestDragDrop::otherDropsAreIgnored()
{
    QFETCH(QString, kind);
    QFETCH(int, possible);

    const QByteArray loaded = patternedSave();
    QVERIFY(app->openPath(folder->write(QStringLiteral("loaded.bin"), loaded)));
    // Each of these would open a valid save if it were taken.
    const QString other =
        folder->write(QStringLiteral("other.bin"), QByteArray(int(SaveImage::FileSize), '\0'));
    const QString another =
        folder->write(QStringLiteral("another.bin"), QByteArray(int(SaveImage::FileSize), '\1'));
    const QString subfolder = folder->path(QStringLiteral("a folder"));
    // The folder is created so that it exists on disk, and is refused for being a folder.
    QVERIFY(QDir().mkpath(subfolder));

    std::unique_ptr<QMimeData> data;
    if (kind == QLatin1String("two files")) {
        data.reset(files({other, another}));
    } else if (kind == QLatin1String("text")) {
        data = std::make_unique<QMimeData>();
        data->setText(other);
    } else if (kind == QLatin1String("remote")) {
        data = std::make_unique<QMimeData>();
        // A URL that names no local file.
        data->setUrls({QUrl(QStringLiteral("https://tarnwick.example.org/system_data.bin"))});
    } else if (kind == QLatin1String("folder")) {
        data.reset(files({subfolder}));
    } else {
        data.reset(files({other}));
    }

    SeenDrop seen;
    QVERIFY(expectNoModal([&] { seen = dragOnto(app.get(), *data, Qt::DropActions(possible)); }));
    // Every one of these is refused already at the enter, so no drop ever reaches the window.
    QVERIFY(!seen.enterAccepted);
    QCOMPARE(app->image()->bytes(), loaded);
}

void TestDragDrop::dropWhileAWindowIsOpenIsIgnored()
{
    const QString path =
        folder->write(QStringLiteral("system_data.bin"), QByteArray(int(SaveImage::FileSize), 0));
    const std::unique_ptr<QMimeData> data(files({path}));
    SeenDrop seen;
    // The About dialog is open and modal while the file is dragged onto the main window behind it.
    QVERIFY(answerNextModal([&] { app->show_about(); },
                            [&](QWidget *w) {
                                seen = dragOnto(app.get(), *data);
                                // Lets any work the drag queued run while the dialog is still
                                // open.
                                QCoreApplication::processEvents();
                                w->close();
                            })
                .ok());
    QVERIFY(!seen.enterAccepted);
    // Runs events again after the dialog closes, so a deferred open would show up here; no image
    // must load.
    QCoreApplication::processEvents();
    QVERIFY(!app->image());
}

QTEST_MAIN(TestDragDrop)
#include "test_dragdrop.moc"
