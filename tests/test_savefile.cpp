// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockSeams.h"
#include "SaveFixture.h"
#include "core/FileNames.h"
#include "core/SaveFile.h"
#include "core/SaveFileSeams.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <optional>
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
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
    void onDemandEditsLand_data();
    void onDemandEditsLand();
    void longestNameSaves();
    void folderSyncedAfterReplace_data();
    void folderSyncedAfterReplace();
    void storeIntoMissingFolderFails();
    void failedStoreKeepsOldFile();
    void lockWaitsThenGivesUp();
    void lockWaitKeepsItsBound();
    void lockWithoutFlock_data();
    void lockWithoutFlock();
    void sourceIntactJudgesByBytes_data();
    void sourceIntactJudgesByBytes();
    void readWaitsForAQuietFile();
    void copyKeepsEveryRun_data();
    void copyKeepsEveryRun();
    void lockFollowsAReplacedName();
    void longPathsWork();
    void lockTakesAWriteOnlyFile();
    void windowsReplaceKeepsAttributes();
    void windowsReplaceKeepsSecurity();
    void windowsRefusals_data();
    void windowsRefusals();
    void readMeetsAnotherSavesReplace();
    void namesShownEscaped_data();
    void namesShownEscaped();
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
        for (const QString &name : {QStringLiteral("first.bin"), QStringLiteral("second.bin"),
                                    QStringLiteral("セーブ é.bin")}) {
            const FileResult stored = storeSave(*loaded.image, folder.path(name));
            QVERIFY2(stored.ok(), qPrintable(name + QStringLiteral(": ") + stored.reason));
            QCOMPARE(readAll(folder.path(name)), original);
        }
    }
}

void TestSaveFile::onDemandEditsLand_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::newRow("copied by the kernel") << false;
    QTest::newRow("copied by hand") << true;
}

// An image read on demand fetches pages as they are needed and writes back only the changed
// ones over the file's copy: edits across a page boundary, in the short last page, and in
// pages never read before must all land, and nothing else change. By hand is how the copy
// goes where the kernel cannot copy between the two files.
void TestSaveFile::onDemandEditsLand()
{
    QFETCH(bool, byHand);
    saveFileSeams::copyByHand = byHand;
    const auto restore = qScopeGuard([] { saveFileSeams::copyByHand = false; });
    SaveFolder folder;
    const QByteArray original = unrepeatingSave();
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

// The temporary's name is 7 bytes longer; a name that leaves it exactly the folder's limit
// saves (one byte more is refused, in the file system tests).
void TestSaveFile::longestNameSaves()
{
#ifdef Q_OS_UNIX
    SaveFolder folder;
    const long limit =
        ::pathconf(QFile::encodeName(folder.path(QString())).constData(), _PC_NAME_MAX);
    if (limit <= 7 || limit > 4096)
        QSKIP("this file system names no usable limit");
    const QString path = folder.path(QString(int(limit - 7), QLatin1Char('n')));
    const FileResult stored = storeSave(SaveImage{patternedSave()}, path);
    QVERIFY2(stored.ok(), qPrintable(stored.reason));
    QCOMPARE(readAll(path), patternedSave());
#else
    QSKIP("Unix names the temporary's limit");
#endif
}

#ifdef Q_OS_UNIX
namespace {

// What the folder sync saw: the folder, and the file the saved name led to then.
struct FolderSync {
    int count = 0;
    bool isFolder = false;
    ino_t folder = 0;
    ino_t named = 0;
    QByteArray watchedName;
};
FolderSync folderSync;

int watchFolderSync(int fd)
{
    struct stat folder {
    };
    struct stat named {
    };
    ++folderSync.count;
    folderSync.isFolder = fstat(fd, &folder) == 0 && S_ISDIR(folder.st_mode);
    folderSync.folder = folder.st_ino;
    if (::stat(folderSync.watchedName.constData(), &named) == 0)
        folderSync.named = named.st_ino;
    return ::fsync(fd);
}

ino_t inode(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace
#endif

void TestSaveFile::folderSyncedAfterReplace_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("throughLink"); // from another folder
    QTest::newRow("new name") << false << false;
    QTest::newRow("replacing a save") << true << false;
    QTest::newRow("through a link from another folder") << true << true;
}

// A power cut after the save must not bring back the old entry: the folder that holds the
// new file is synced once it is in place.
void TestSaveFile::folderSyncedAfterReplace()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, replacing);
    QFETCH(bool, throughLink);
    SaveFolder folder;
    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("saves"))));
    const QString file = folder.path(QStringLiteral("saves/system_data.bin"));
    if (replacing)
        folder.write(QStringLiteral("saves/system_data.bin"), QByteArray("old"));
    QString target = file;
    if (throughLink) {
        target = folder.path(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(file, target));
    }

    folderSync = {};
    folderSync.watchedName = QFile::encodeName(file);
    saveFileSeams::syncFolder = watchFolderSync;
    const FileResult stored = storeSave(SaveImage{patternedSave()}, target);
    saveFileSeams::syncFolder = ::fsync;
    QVERIFY2(stored.ok(), qPrintable(stored.reason));
    QCOMPARE(readAll(file), patternedSave());
    QCOMPARE(folderSync.count, 1);
    QVERIFY(folderSync.isFolder);
    QCOMPARE(folderSync.folder, inode(folder.path(QStringLiteral("saves"))));
    QCOMPARE(folderSync.named, inode(file));
#else
    QSKIP("the folder is synced on Unix");
#endif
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

namespace {

// The file a lock holds, as the system names it, so a test can tell two files apart.
QString lockedFileIdentity(const SaveLock &lock)
{
#ifdef Q_OS_WIN
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(lock.handle())), &info))
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(info.dwVolumeSerialNumber)
        .arg(info.nFileIndexHigh)
        .arg(info.nFileIndexLow);
#else
    struct stat locked {
    };
    if (fstat(lock.handle(), &locked) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(locked.st_dev).arg(locked.st_ino);
#endif
}

QString namedFileIdentity(const QString &path)
{
    SaveLock lock;
    return lock.acquire(path, 0, SaveLock::Shared).ok() ? lockedFileIdentity(lock) : QString();
}

} // namespace

void TestSaveFile::lockWaitsThenGivesUp()
{
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    // A save's caller says that nothing was written; a lock held by readers is theirs.
    const QString saving = QStringLiteral(
        "Another program has been saving this file for 0.3 seconds. Try again once it is done.");
    const QString reading = QStringLiteral(
        "Another program has been using this file for 0.3 seconds, reading it, not saving it. "
        "Try again once it has closed the file.");
    std::optional<SaveLock> first(std::in_place);
    QVERIFY(first->acquire(path).ok());
    QVERIFY(first->handle() >= 0);

    for (const SaveLock::Kind kind : {SaveLock::Exclusive, SaveLock::Shared}) {
        SaveLock second;
        const FileResult waited = second.acquire(path, 300, kind);
        QCOMPARE(waited.status, FileResult::Failed);
        QCOMPARE(waited.reason, saving);
    }
    // The lock keeps out only those who ask for it: the file reads as it is.
    QCOMPARE(readAll(path), patternedSave());
    // The holder's own save does not wait for itself.
    QVERIFY(storeSave(SaveImage{QByteArray(int(SaveImage::FileSize), '\0')}, path, &*first).ok());
    QCOMPARE(readAll(path), QByteArray(int(SaveImage::FileSize), '\0'));
    first.reset();

    // Readers share it; a save waits for every one of them.
    SaveLock reader, otherReader, writer;
    QVERIFY(reader.acquire(path, 0, SaveLock::Shared).ok());
    QVERIFY(otherReader.acquire(path, 0, SaveLock::Shared).ok());
    const FileResult refused = writer.acquire(path, 300);
    QCOMPARE(refused.status, FileResult::Failed);
    QCOMPARE(refused.reason, reading);

    // A name that leads to no file yet needs no lock.
    SaveLock fresh;
    QVERIFY(fresh.acquire(folder.path(QStringLiteral("new.bin")), 0).ok());
    QCOMPARE(fresh.handle(), -1);
}

// A save waits 10 seconds for another one, and a read as long for a save, measured by the
// lock's own clock: neither gives up early, nor waits past its bound by more than one pause.
void TestSaveFile::lockWaitKeepsItsBound()
{
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    SaveLock holder;
    QVERIFY(holder.acquire(path).ok());
    const FakeClock clock;
    const auto waitedWithin = [](qint64 bound) {
        return FakeClock::now >= bound && FakeClock::now <= bound + 5;
    };
    SaveLock save;
    const FileResult saved = save.acquire(path);
    QCOMPARE(saved.status, FileResult::Failed);
    QVERIFY2(waitedWithin(10000), qPrintable(QString::number(FakeClock::now)));
    QVERIFY2(saved.reason.contains(QStringLiteral(" 10 seconds")), qPrintable(saved.reason));
    FakeClock::now = 0;
    const LoadResult read = loadSave(path, LoadMode::OnDemand);
    QCOMPARE(read.result.status, FileResult::Failed);
    QVERIFY2(waitedWithin(10000), qPrintable(QString::number(FakeClock::now)));
    FakeClock::now = 0;
    SaveLock shortWait;
    QCOMPARE(shortWait.acquire(path, 1234).status, FileResult::Failed);
    QVERIFY2(waitedWithin(1234), qPrintable(QString::number(FakeClock::now)));
}

void TestSaveFile::lockWithoutFlock_data()
{
    QTest::addColumn<int>("flockError");
    QTest::addColumn<bool>("recordLocks"); // whether the record lock works
    QTest::newRow("flock refused (ENOLCK), record lock") << ENOLCK << true;
    // NFS locks a file to write only where it is open to write.
    QTest::newRow("flock refused (EBADF), record lock") << EBADF << true;
    QTest::newRow("no lock at all") << ENOLCK << false;
}

// Where flock is refused, a record lock held by the open file takes its place, with the same
// rules; where that is refused too, the lock says so instead of pretending to hold.
void TestSaveFile::lockWithoutFlock()
{
#ifdef Q_OS_LINUX
    QFETCH(int, flockError);
    QFETCH(bool, recordLocks);
    const RefusedLocks locks(flockError, recordLocks);
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    std::optional<SaveLock> holder(std::in_place);
    QVERIFY(holder->acquire(path, 0).ok());
    QVERIFY(holder->handle() >= 0);
    if (!recordLocks) {
        QVERIFY(holder->lockless());
        QCOMPARE(holder->locklessReason(), QString::fromLocal8Bit(std::strerror(ENOLCK)));
        return;
    }
    QVERIFY(!holder->lockless());
    // Seen as held by any other program that asks for a record lock.
    const int other = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(other >= 0);
    struct flock range {
    };
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    const bool seen = ::fcntl(other, F_OFD_GETLK, &range) == 0 && range.l_type == F_WRLCK;
    ::close(other);
    QVERIFY(seen);
    for (const SaveLock::Kind kind : {SaveLock::Exclusive, SaveLock::Shared}) {
        SaveLock second;
        const FileResult waited = second.acquire(path, 0, kind);
        QCOMPARE(waited.status, FileResult::Failed);
        QVERIFY2(waited.reason.contains(QStringLiteral("saving this file")),
                 qPrintable(waited.reason));
    }
    holder.reset();
    SaveLock reader, otherReader, writer;
    QVERIFY(reader.acquire(path, 0, SaveLock::Shared).ok() && !reader.lockless());
    QVERIFY(otherReader.acquire(path, 0, SaveLock::Shared).ok() && !otherReader.lockless());
    const FileResult refused = writer.acquire(path, 0);
    QCOMPARE(refused.status, FileResult::Failed);
    QVERIFY2(refused.reason.contains(QStringLiteral("reading it, not saving it")),
             qPrintable(refused.reason));

    // A file replaced between the lock's two opens (to read, then to write) is locked where
    // the name leads now, not taken for one that cannot be locked.
    static QByteArray from, to;
    static bool replaced;
    from = QFile::encodeName(folder.write(QStringLiteral("next.bin"), patternedSave()));
    to = QFile::encodeName(path);
    replaced = false;
    saveFileSeams::recordLock = [](int fd, int command, struct flock *range) {
        if (!replaced)
            replaced = ::rename(from.constData(), to.constData()) == 0;
        return ::fcntl(fd, command, range);
    };
    SaveLock afterReplace;
    QVERIFY(afterReplace.acquire(path, 0).ok());
    QVERIFY(replaced);
    QVERIFY(!afterReplace.lockless());
    struct stat held {
    };
    struct stat named {
    };
    QVERIFY(fstat(afterReplace.handle(), &held) == 0 && ::stat(to.constData(), &named) == 0);
    QCOMPARE(held.st_ino, named.st_ino);
#else
    QSKIP("record locks held by the open file are Linux's");
#endif
}

#ifdef Q_OS_LINUX
namespace {

enum class Change {
    PageReadSameSecond,
    ElsewhereSameSecond,
    TimeSetBack,
    Grown,
    Chmod,
    Link,
    Renamed
};

} // namespace
Q_DECLARE_METATYPE(Change)
#endif

void TestSaveFile::sourceIntactJudgesByBytes_data()
{
#ifdef Q_OS_LINUX
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("seen");
    QTest::newRow("rewrite of a page read, in the same second")
        << Change::PageReadSameSecond << true;
    QTest::newRow("rewrite of a page not read, in the same second")
        << Change::ElsewhereSameSecond << true;
    QTest::newRow("rewrite, modification time set back") << Change::TimeSetBack << true;
    QTest::newRow("grown") << Change::Grown << true;
    QTest::newRow("chmod") << Change::Chmod << false;
    QTest::newRow("a new hard link") << Change::Link << false;
    QTest::newRow("renamed and back") << Change::Renamed << false;
#endif
}

// What a read on demand takes for a change of the file: any write (seen by the bytes read
// again or the modification time, to the nanosecond), never a change of metadata alone.
void TestSaveFile::sourceIntactJudgesByBytes()
{
#ifdef Q_OS_LINUX
    QFETCH(Change, change);
    QFETCH(bool, seen);
    SaveFolder folder;
    const QByteArray original = unrepeatingSave();
    const QString path = folder.write(QStringLiteral("system_data.bin"), original);
    const QByteArray name = QFile::encodeName(path);
    // Written a while ago, at a time with room for another in the same second.
    struct timespec written[2] = {{std::time(nullptr) - 60, 100}, {std::time(nullptr) - 60, 100}};
    QCOMPARE(::utimensat(AT_FDCWD, name.constData(), written, 0), 0);
    LoadResult loaded = loadSave(path, LoadMode::OnDemand);
    QVERIFY(loaded.image);
    const qint64 readAt = 100 * SaveImage::PageSize;
    QCOMPARE(loaded.image->read(readAt, readAt + 4, ValueKind::U32LE), readLE(original, readAt, 4));
    const auto rewrite = [&](qint64 at, bool timeBack) {
        const int fd = ::open(name.constData(), O_WRONLY);
        const char other[4] = {1, 2, 3, 4};
        QVERIFY(fd >= 0 && ::pwrite(fd, other, 4, at) == 4);
        struct timespec sameSecond[2] = {written[0], written[1]};
        if (!timeBack)
            sameSecond[1].tv_nsec = 200;
        QCOMPARE(::futimens(fd, sameSecond), 0);
        ::close(fd);
    };
    const QByteArray linked = QFile::encodeName(folder.path(QStringLiteral("link.bin")));
    switch (change) {
    case Change::PageReadSameSecond:
        rewrite(readAt, false);
        break;
    case Change::ElsewhereSameSecond:
        rewrite(900 * SaveImage::PageSize, false);
        break;
    case Change::TimeSetBack:
        rewrite(readAt, true);
        break;
    case Change::Grown:
        QVERIFY(QFile::resize(path, SaveImage::FileSize + 1));
        break;
    case Change::Chmod:
        QCOMPARE(::chmod(name.constData(), 0600), 0);
        break;
    case Change::Link:
        QCOMPARE(::link(name.constData(), linked.constData()), 0);
        break;
    case Change::Renamed:
        QCOMPARE(::rename(name.constData(), linked.constData()), 0);
        QCOMPARE(::rename(linked.constData(), name.constData()), 0);
        break;
    }
    QCOMPARE(!loaded.image->sourceIntact(), seen);
#else
    QSKIP("the read on demand is Unix's, and the times set here Linux's");
#endif
}

// A file still being written is read only once it has gone unwritten for a while: a writer
// that pauses between its pieces for less than that is waited for, and one that never stops
// is refused, after a bounded wait.
void TestSaveFile::readWaitsForAQuietFile()
{
#ifdef Q_OS_UNIX
    SaveFolder folder;
    const QByteArray original = patternedSave();
    const QString path = folder.write(QStringLiteral("system_data.bin"), original);
    static QByteArray name;
    static char first;
    static int piecesLeft;
    static qint64 paused;
    name = QFile::encodeName(path);
    first = original[0];
    const auto restore =
        qScopeGuard([pause = saveFileSeams::pause] { saveFileSeams::pause = pause; });
    // Another program writes a piece, and one more in each pause of the reader's wait, writing
    // the same bytes (only the times show it).
    static const auto writePiece = [] {
        const int fd = ::open(name.constData(), O_WRONLY);
        if (fd < 0 || ::pwrite(fd, &first, 1, 0) != 1)
            qWarning("the piece was not written");
        ::close(fd);
    };
    saveFileSeams::pause = [](int ms) {
        paused += ms;
        if (piecesLeft-- <= 0)
            return std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        writePiece();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // A file made a while ago, not just now by a save that replaced it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const int pieces : {3, 1000}) {
        piecesLeft = pieces;
        paused = 0;
        writePiece();
        const LoadResult loaded = loadSave(path, LoadMode::OnDemand);
        if (pieces < 1000) {
            QVERIFY2(loaded.result.ok(), qPrintable(loaded.result.reason));
            QVERIFY(paused >= 250);
        } else {
            QCOMPARE(loaded.result.status, FileResult::Failed);
            QCOMPARE(loaded.result.reason, QStringLiteral("The file changed while it was read."));
            QVERIFY(paused >= 1000 && paused < 1300);
        }
    }
#else
    QSKIP("the read on demand is Unix's");
#endif
}

#ifdef Q_OS_LINUX
namespace {

enum class CopyPath { Kernel, RefusedAtOnce, RefusedPartWay, ByHand };

} // namespace
Q_DECLARE_METATYPE(CopyPath)
#endif

void TestSaveFile::copyKeepsEveryRun_data()
{
#ifdef Q_OS_LINUX
    QTest::addColumn<CopyPath>("path");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QVector<int>>("pages"); // the pages changed
    const int last = int((SaveImage::FileSize - 1) / SaveImage::PageSize);
    // The copy goes a block of 256 pages at a time.
    const struct {
        const char *name;
        QVector<int> pages;
    } patterns[] = {
        {"first page", {0}},
        {"last page (short)", {last}},
        {"one alone", {700}},
        {"two adjacent", {700, 701}},
        {"one unchanged between", {700, 702}},
        {"runs with one unchanged between", {700, 701, 703, 704}},
        {"every other page", {0, 2, 4, 6, 8}},
        {"ends a block", {255}},
        {"starts a block", {256}},
        {"across a block", {254, 255, 256, 257}},
        {"into the last page", {last - 1, last}},
        {"first and last", {0, last}},
    };
    const struct {
        const char *name;
        CopyPath path;
        int refusal;
    } paths[] = {{"copy_file_range", CopyPath::Kernel, 0},
                 {"refused at once (EXDEV)", CopyPath::RefusedAtOnce, EXDEV},
                 {"refused at once (ENOSYS)", CopyPath::RefusedAtOnce, ENOSYS},
                 {"refused at once (EOPNOTSUPP)", CopyPath::RefusedAtOnce, EOPNOTSUPP},
                 {"refused part way", CopyPath::RefusedPartWay, EIO},
                 {"by hand", CopyPath::ByHand, 0}};
    for (const auto &path : paths) {
        for (const auto &pattern : patterns)
            QTest::addRow("%s, %s", path.name, pattern.name)
                << path.path << path.refusal << pattern.pages;
    }
#endif
}

// A save read on demand is the file's copy with its changed pages over it: wherever a run of
// changed pages starts and ends, on each of the copy's paths, every byte is the edit's or the
// file's own (which never repeat, so a page from the wrong place shows), and the copy never
// needs the pages that were not read.
void TestSaveFile::copyKeepsEveryRun()
{
#ifdef Q_OS_LINUX
    QFETCH(CopyPath, path);
    QFETCH(int, refusal);
    QFETCH(QVector<int>, pages);
    static SaveFolder folder;
    static const QString source = folder.write(QStringLiteral("in.bin"), unrepeatingSave());
    static int refuseWith;
    static int refuseFrom;
    static int calls;
    refuseWith = refusal;
    refuseFrom = path == CopyPath::RefusedPartWay ? 1 : 0;
    calls = 0;
    saveFileSeams::copyByHand = path == CopyPath::ByHand;
    saveFileSeams::copyRange = [](int from, off64_t *fromOffset, int to, off64_t *toOffset,
                                  size_t length, unsigned flags) -> ssize_t {
        if (refuseWith != 0 && calls++ >= refuseFrom) {
            errno = refuseWith;
            return -1;
        }
        calls += refuseWith == 0;
        return ::copy_file_range(from, fromOffset, to, toOffset, length, flags);
    };
    const auto restore = qScopeGuard([] {
        saveFileSeams::copyByHand = false;
        saveFileSeams::copyRange = ::copy_file_range;
    });
    const QByteArray original = unrepeatingSave();
    LoadResult loaded = loadSave(source, LoadMode::OnDemand);
    QVERIFY(loaded.image);
    SaveImage &image = *loaded.image;
    QByteArray expected = original;
    for (const int page : pages) {
        const qint64 start = qint64(page) * SaveImage::PageSize;
        const qint64 end = std::min(start + SaveImage::PageSize, SaveImage::FileSize);
        for (const qint64 at : {start, end - 1}) {
            const quint32 other = quint8(~original[int(at)]);
            image.write(other, at, at + 1, ValueKind::U8);
            expected[int(at)] = char(other);
        }
    }
    const QString out = folder.path(QStringLiteral("out.bin"));
    const FileResult stored = storeSave(image, out);
    QVERIFY2(stored.ok(), qPrintable(stored.reason));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
    QCOMPARE(readAll(source), original);
    if (path != CopyPath::ByHand)
        QVERIFY(calls > 0);
    // Only a copy refused part way starts over with the whole image, which reads every page.
    QCOMPARE(image.source() == nullptr, path == CopyPath::RefusedPartWay);
#else
    QSKIP("the kernel's copy is Linux's");
#endif
}

// Past the 260 characters a plain Windows path may have: a new save, its replacement, a load
// and a lock.
void TestSaveFile::longPathsWork()
{
    SaveFolder folder;
    QString deep = folder.path(QString());
    while (deep.size() < 300)
        deep = QDir(deep).filePath(QString(40, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(deep));
    const QString path = QDir(deep).filePath(QStringLiteral("system_data.bin"));
    QVERIFY(path.size() > 300);
    QVERIFY(storeSave(SaveImage{patternedSave()}, path).ok());
    SaveLock lock;
    QVERIFY(lock.acquire(path).ok());
    QVERIFY(lock.handle() >= 0);
    const FileResult replaced =
        storeSave(SaveImage{QByteArray(int(SaveImage::FileSize), '\1')}, path, &lock);
    QVERIFY2(replaced.ok(), qPrintable(replaced.reason));
    const LoadResult loaded = loadSave(path);
    QVERIFY(loaded.result.ok());
    QCOMPARE(loaded.image->bytes(), QByteArray(int(SaveImage::FileSize), '\1'));
    QCOMPARE(QDir(deep).entryList(QDir::Files), QStringList{QStringLiteral("system_data.bin")});
}

void TestSaveFile::lockFollowsAReplacedName()
{
    // A waiter that gets the lock on a file the name no longer leads to must not write
    // through it: it starts over with the file there now.
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    std::optional<SaveLock> holder(std::in_place);
    QVERIFY(holder->acquire(path).ok());
    const QString before = lockedFileIdentity(*holder);

    std::optional<SaveLock> waiter(std::in_place);
    FileResult waited;
    std::atomic<bool> done{false};
    std::thread thread([&] {
        waited = waiter->acquire(path);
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
    const QString locked = lockedFileIdentity(*waiter);
    waiter.reset();
    QVERIFY(!locked.isEmpty());
    QVERIFY(locked != before);
    QCOMPARE(locked, namedFileIdentity(path));
}

// A lock needs no access to the contents: a file the saver may only write is locked too.
void TestSaveFile::lockTakesAWriteOnlyFile()
{
#ifdef Q_OS_LINUX
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(chmod(name.constData(), 0200), 0);
    // Root reads any file; as another owner for file access only, it may just write it.
    const bool asRoot = geteuid() == 0;
    const uid_t owner = 4321;
    if (asRoot) {
        QCOMPARE(chown(name.constData(), owner, owner), 0);
        QCOMPARE(chmod(QFile::encodeName(folder.path(QString())).constData(), 0711), 0);
        setfsuid(owner);
    }
    const auto restore = qScopeGuard([&] {
        if (asRoot)
            setfsuid(0);
    });
    const int readable = ::open(name.constData(), O_RDONLY);
    if (readable >= 0)
        ::close(readable);
    QVERIFY2(readable < 0, "the file may be read here");

    SaveLock lock;
    QVERIFY(lock.acquire(path, 0).ok());
    QVERIFY(lock.handle() >= 0);
    const int other = ::open(name.constData(), O_WRONLY);
    QVERIFY(other >= 0);
    const bool excluded = flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(other);
    QVERIFY(excluded);
#else
    QSKIP("the lock is Unix only, and only Linux sets a file-access owner alone");
#endif
}

#ifdef Q_OS_WIN
namespace {

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The file's owner and access list, as text, or a null string when it has none to read.
QString securityOf(const QString &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const SECURITY_INFORMATION what = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    if (GetNamedSecurityInfoW(wide(QDir::toNativeSeparators(path)), SE_FILE_OBJECT, what, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    wchar_t *text = nullptr;
    QString result;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, what,
                                                             &text, nullptr))
        result = QString::fromWCharArray(text);
    LocalFree(text);
    LocalFree(descriptor);
    return result;
}

bool setSecurity(const QString &path, const QString &sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(wide(sddl), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return false;
    const bool set = SetFileSecurityW(wide(QDir::toNativeSeparators(path)),
                                      DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return set;
}

} // namespace
#endif

// A rename would give the new file the folder's defaults; the old file's own must stay.
void TestSaveFile::windowsReplaceKeepsAttributes()
{
#ifdef Q_OS_WIN
    SaveFolder folder;
    const QString target = folder.write(QStringLiteral("system_data.bin"), "old");
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    QVERIFY(SetFileAttributesW(wide(QDir::toNativeSeparators(target)), kept));

    const FileResult stored = storeSave(SaveImage{patternedSave()}, target);
    QVERIFY2(stored.ok(), qPrintable(stored.reason));
    QCOMPARE(readAll(target), patternedSave());
    QCOMPARE(GetFileAttributesW(wide(QDir::toNativeSeparators(target))) & kept, kept);
#else
    QSKIP("Windows' file attributes");
#endif
}

void TestSaveFile::windowsReplaceKeepsSecurity()
{
#ifdef Q_OS_WIN
    SaveFolder folder;
    const QString target = folder.write(QStringLiteral("system_data.bin"), "old");
    // Everyone may only read it, protected from what the folder would hand down.
    const QString narrowed = QStringLiteral("D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FR;;;WD)");
    const QString before = securityOf(target);
    if (!setSecurity(target, narrowed) || securityOf(target) == before)
        QSKIP("this file system keeps no access list of its own for a file");
    const QString set = securityOf(target);

    QVERIFY(storeSave(SaveImage{patternedSave()}, target).ok());
    QCOMPARE(readAll(target), patternedSave());
    QCOMPARE(securityOf(target), set);
#else
    QSKIP("Windows' security descriptors; the Unix rights are kept by the file system tests");
#endif
}

void TestSaveFile::windowsRefusals_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only file") << true;
    QTest::newRow("held open by another program") << false;
}

// Refused with the system's reason, the old file as it was and nothing left beside it.
void TestSaveFile::windowsRefusals()
{
#ifdef Q_OS_WIN
    QFETCH(bool, readOnly);
    SaveFolder folder;
    const QByteArray old("the save that was there");
    const QString target = folder.write(QStringLiteral("system_data.bin"), old);
    const QString nativeName = QDir::toNativeSeparators(target);
    const wchar_t *native = wide(nativeName);
    HANDLE held = INVALID_HANDLE_VALUE;
    if (readOnly) {
        QVERIFY(SetFileAttributesW(native, FILE_ATTRIBUTE_READONLY));
    } else {
        // As a save manager or an editor may: open, sharing reading only.
        held = CreateFileW(native, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
    }

    const FileResult stored = storeSave(SaveImage{patternedSave()}, target);
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    SetFileAttributesW(native, FILE_ATTRIBUTE_NORMAL);

    QCOMPARE(stored.status, FileResult::Failed);
    // Said so that a player knows which, and what to do.
    if (readOnly) {
        QVERIFY2(stored.reason.endsWith(QStringLiteral(
                     ": the file is read-only, so nothing was written. To save over it, clear "
                     "\"Read-only\" in its Properties.")),
                 qPrintable(stored.reason));
        // The system's own words end in a full stop, which goes before the colon.
        QVERIFY2(!stored.reason.contains(QStringLiteral(".:")), qPrintable(stored.reason));
    } else {
        QCOMPARE(stored.reason,
                 QStringLiteral("Another program has the file open and does not let it be "
                                "replaced; nothing was written. Close the file there, or wait "
                                "until that program is done, and save again."));
        // One that lets nobody read it: the read (the window's open, show, set --in-place)
        // says what to do too.
        held = CreateFileW(native, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const LoadResult loaded = loadSave(target);
        CloseHandle(held);
        QCOMPARE(loaded.result.reason,
                 QStringLiteral("Another program has the file open and lets no other program "
                                "read it. Close the file there and try again."));
    }
    QCOMPARE(readAll(target), old);
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files),
             QStringList{QStringLiteral("system_data.bin")});
#else
    QSKIP("Windows' read-only attribute and share modes; the Unix cases are in the file system "
          "tests");
#endif
}

// A read that comes in the moment another program's replace has the old file moved away waits
// for the new one, rather than saying the file is not there.
void TestSaveFile::readMeetsAnotherSavesReplace()
{
#ifdef Q_OS_WIN
    SaveFolder folder;
    const QString target = folder.write(QStringLiteral("system_data.bin"), patternedSave());
    const QString aside = target + QStringLiteral(".aside");
    QVERIFY(QFile::rename(target, aside));
    std::thread replace([&] {
        Sleep(20);
        QFile::rename(aside, target);
    });
    const LoadResult loaded = loadSave(target);
    replace.join();
    QVERIFY2(loaded.image.has_value(), qPrintable(loaded.result.reason));
    QCOMPARE(loaded.image->bytes(), patternedSave());

    // A file that stays missing is said to be missing, after the short wait.
    QVERIFY(QFile::remove(target));
    QVERIFY(!loadSave(target).image.has_value());
#else
    QSKIP("a rename on Unix puts the new file in place in one step: no moment without a file");
#endif
}

void TestSaveFile::namesShownEscaped_data()
{
    QTest::addColumn<QByteArray>("name"); // the name's bytes, as the system gives them
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("inText"); // as shownText shows it among other words
    const auto row = [](const char *title, const QByteArray &name, const char *shown,
                        const char *inText) {
        QTest::newRow(title) << name << QString::fromUtf8(shown) << QString::fromUtf8(inText);
    };
    row("plain", "system_data.bin", "system_data.bin", "system_data.bin");
    row("UTF-8 kept", "Pok\xc3\xa9mon.bin", "Pokémon.bin", "Pokémon.bin");
#ifdef Q_OS_UNIX
    row("byte that is not UTF-8", "miss\xe9.bin", "miss\\351.bin", "miss\\351.bin");
    row("two such bytes", "a\xfe\xff", "a\\376\\377", "a\\376\\377");
    row("backslash", "a\\351", "a\\\\351", "a\\351");
#endif
    row("newline", "two\nlines.bin", "two\\nlines.bin", "two\\nlines.bin");
    row("tab and return", "a\tb\r", "a\\tb\\r", "a\\tb\\r");
    row("escape and delete", "a\x1b[2J\x7f", "a\\033[2J\\177", "a\\033[2J\\177");
    row("C1 control",
        "a\xc2\x85"
        "b",
        "a\\302\\205b", "a\\302\\205b");
    row("line separator",
        "a\xe2\x80\xa8"
        "b",
        "a\\342\\200\\250b", "a\\342\\200\\250b");
    // Marks and overrides of the text's direction: one would turn the rest of a message
    // around.
    row("right-to-left override",
        "a\xe2\x80\xae"
        "nib.exe",
        "a\\342\\200\\256nib.exe", "a\\342\\200\\256nib.exe");
    row("embeddings and overrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
        "\\342\\200\\252\\342\\200\\253\\342\\200\\254\\342\\200\\255",
        "\\342\\200\\252\\342\\200\\253\\342\\200\\254\\342\\200\\255");
    row("isolates",
        "\xe2\x81\xa6"
        "a"
        "\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
        "\\342\\201\\246a\\342\\201\\247\\342\\201\\250\\342\\201\\251",
        "\\342\\201\\246a\\342\\201\\247\\342\\201\\250\\342\\201\\251");
    row("marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\342\\200\\216\\342\\200\\217\\330\\234",
        "\\342\\200\\216\\342\\200\\217\\330\\234");
    // Their neighbours are text: a joiner inside an emoji, a narrow space, an Arabic letter.
    row("neighbours kept", "\xe2\x80\x8d\xe2\x80\xaf\xd8\xa8", "\xe2\x80\x8d\xe2\x80\xaf\xd8\xa8",
        "\xe2\x80\x8d\xe2\x80\xaf\xd8\xa8");
}

void TestSaveFile::namesShownEscaped()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QFETCH(QString, inText);
    // As both programs do first thing; a name then holds each byte that is not UTF-8.
    keepFileNameBytes();
#ifdef Q_OS_UNIX
    const QString decoded = QFile::decodeName(name);
#else
    const QString decoded = QString::fromUtf8(name); // as a Windows name is UTF-16
#endif
    QCOMPARE(shownFileName(decoded), shown);
    QCOMPARE(shownText(decoded), inText);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_savefile.moc"
