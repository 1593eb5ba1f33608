// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFixture.h"
#include "core/SaveFile.h"

#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

Q_DECLARE_METATYPE(FileResult::Status)

namespace {

const LoadMode loadModes[] = {LoadMode::Whole, LoadMode::OnDemand};

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void loadBySize_data();
    void loadBySize();
    void loadFailures_data();
    void loadFailures();
    void roundTripIsIdentical();
    void onDemandEditsLand();
    void storeIntoMissingFolderFails();
    void failedStoreKeepsOldFile();
    void lockWaitsThenGivesUp();
    void lockFollowsAReplacedName();
};

void TestSaveFile::loadBySize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileResult::Status>("status");

    QTest::newRow("empty") << QByteArray() << FileResult::WrongSize;
    QTest::newRow("one byte short")
        << patternedSave(SaveImage::FileSize - 1) << FileResult::WrongSize;
    QTest::newRow("exact, all zeros")
        << QByteArray(int(SaveImage::FileSize), '\0') << FileResult::Ok;
    QTest::newRow("exact, patterned") << patternedSave() << FileResult::Ok;
    QTest::newRow("one byte long")
        << patternedSave(SaveImage::FileSize + 1) << FileResult::WrongSize;
}

void TestSaveFile::loadBySize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileResult::Status, status);

    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), bytes);
    for (LoadMode mode : loadModes) {
        const LoadResult loaded = loadSave(path, mode);
        QCOMPARE(loaded.result.status, status);
        QCOMPARE(loaded.image.has_value(), status == FileResult::Ok);
        if (loaded.image)
            QCOMPARE(loaded.image->bytes(), bytes);
    }
}

void TestSaveFile::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("vanished.bin");
    QTest::newRow("folder") << QStringLiteral("folder.bin");
    QTest::newRow("no name") << QString();
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << QStringLiteral("pipe.bin");
#endif
}

void TestSaveFile::loadFailures()
{
    QFETCH(QString, name);
    SaveFolder folder;
    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("folder.bin"))));
#ifdef Q_OS_UNIX
    QCOMPARE(mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe.bin"))).constData(), 0600),
             0);
#endif

    for (LoadMode mode : loadModes) {
        const LoadResult loaded = loadSave(name.isEmpty() ? name : folder.path(name), mode);
        QCOMPARE(loaded.result.status, FileResult::Failed);
        QVERIFY(!loaded.result.reason.isEmpty());
        QVERIFY(!loaded.image);
    }
}

void TestSaveFile::roundTripIsIdentical()
{
    SaveFolder folder;
    const QByteArray original = patternedSave();
    const QString path = folder.write(QStringLiteral("in.bin"), original);
    for (LoadMode mode : loadModes) {
        const LoadResult loaded = loadSave(path, mode);
        QVERIFY(loaded.image);
        for (const QString &name : {QStringLiteral("first.bin"), QStringLiteral("second.bin")}) {
            QVERIFY(storeSave(*loaded.image, folder.path(name)).ok());
            QCOMPARE(readAll(folder.path(name)), original);
        }
    }
}

// An image read on demand fetches pages as they are needed and writes back only the changed
// ones over the file's copy: edits across a page boundary, in the short last page, and in
// pages never read before must all land, and nothing else change.
void TestSaveFile::onDemandEditsLand()
{
    SaveFolder folder;
    const QByteArray original = patternedSave();
    const QString path = folder.write(QStringLiteral("in.bin"), original);
    LoadResult loaded = loadSave(path, LoadMode::OnDemand);
    QVERIFY(loaded.image);
    SaveImage &image = *loaded.image;
    QByteArray expected = original;

    const qint64 page = SaveImage::PageSize;
    QCOMPARE(image.read(page - 2, page + 2, ValueKind::U32LE), readLE(original, page - 2, 4));
    image.write(0x01020304, page - 2, page + 2, ValueKind::U32LE);
    expected.replace(int(page - 2), 4, le(0x01020304, 4));
    image.write(0xAB, SaveImage::FileSize - 1, SaveImage::FileSize, ValueKind::U8);
    expected[int(SaveImage::FileSize - 1)] = char(0xAB);
    // A run over three pages, none read before.
    QVERIFY(image.writeHex(QByteArray(2 * int(2 * page + 10), 'f'), 40 * page - 5, 42 * page + 5));
    expected.replace(int(40 * page - 5), int(2 * page + 10),
                     QByteArray(int(2 * page + 10), char(0xFF)));
    QCOMPARE(image.slice(40 * page - 6, 40 * page - 4), expected.mid(int(40 * page - 6), 2));

    const QString out = folder.path(QStringLiteral("out.bin"));
    QVERIFY(storeSave(image, out).ok());
    QCOMPARE(firstDifference(readAll(out), expected), -1);
    QVERIFY(image.sourceIntact());
    QCOMPARE(firstDifference(image.bytes(), expected), -1);
    QCOMPARE(readAll(path), original);
}

void TestSaveFile::storeIntoMissingFolderFails()
{
    SaveFolder folder;
    const SaveImage image{patternedSave()};
    const FileResult stored = storeSave(image, folder.path(QStringLiteral("no/such/out.bin")));
    QCOMPARE(stored.status, FileResult::Failed);
    QVERIFY(!stored.reason.isEmpty());
}

void TestSaveFile::failedStoreKeepsOldFile()
{
#ifdef Q_OS_LINUX
    // A file-size limit makes the write fail the way a full disk does, even for root.
    SaveFolder folder;
    const QByteArray old("the save that was there");
    const QString target = folder.write(QStringLiteral("system_data.bin"), old);

    struct rlimit saved {
    };
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 1024 * 1024;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult stored = storeSave(SaveImage{patternedSave()}, target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(stored.status, FileResult::Failed);
    QVERIFY(!stored.reason.isEmpty());
    QCOMPARE(readAll(target), old);
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files),
             QStringList{QStringLiteral("system_data.bin")});
#else
    QSKIP("needs a file-size limit to make the disk look full");
#endif
}

void TestSaveFile::lockWaitsThenGivesUp()
{
#ifdef Q_OS_UNIX
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    SaveLock first;
    QVERIFY(first.acquire(path).ok());
    QVERIFY(first.handle() >= 0);

    SaveLock second;
    const FileResult waited = second.acquire(path, 300);
    QCOMPARE(waited.status, FileResult::Failed);
    QCOMPARE(waited.reason, QStringLiteral("Another program has been saving this file for 0.3 "
                                           "seconds; nothing was written. Try again once it is "
                                           "done."));
    // The holder's own save does not wait for itself.
    QVERIFY(storeSave(SaveImage{QByteArray(int(SaveImage::FileSize), '\0')}, path, &first).ok());
    QCOMPARE(readAll(path), QByteArray(int(SaveImage::FileSize), '\0'));

    // A name that leads to no file yet needs no lock.
    SaveLock fresh;
    QVERIFY(fresh.acquire(folder.path(QStringLiteral("new.bin")), 0).ok());
    QCOMPARE(fresh.handle(), -1);
#else
    QSKIP("the lock is Unix only");
#endif
}

void TestSaveFile::lockFollowsAReplacedName()
{
#ifdef Q_OS_UNIX
    // A waiter that gets the lock on a file the name no longer leads to must not write
    // through it: it starts over with the file there now.
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    std::optional<SaveLock> holder(std::in_place);
    QVERIFY(holder->acquire(path).ok());

    SaveLock waiter;
    FileResult waited;
    std::atomic<bool> done{false};
    std::thread thread([&] {
        waited = waiter.acquire(path);
        done = true;
    });
    QTest::qWait(100);
    const bool waitedMeanwhile = !done;
    const FileResult stored =
        storeSave(SaveImage{QByteArray(int(SaveImage::FileSize), '\0')}, path, &*holder);
    holder.reset();
    thread.join();
    QVERIFY(waitedMeanwhile);
    QVERIFY(stored.ok());
    QVERIFY(waited.ok());
    struct stat locked {
    };
    struct stat named {
    };
    QCOMPARE(fstat(waiter.handle(), &locked), 0);
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &named), 0);
    QCOMPARE(locked.st_ino, named.st_ino);
#else
    QSKIP("the lock is Unix only");
#endif
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_savefile.moc"
