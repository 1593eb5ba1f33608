// SPDX-License-Identifier: GPL-3.0-or-later
// How saving and loading meet the file system: the reason a failed write gives, the owner and
// mode a save keeps, the kinds of file that are refused, and a file that changes while it is
// read. The main save cases run through the core, the window and the built command line alike.

#include "TestedPrograms.h"
#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "core/FieldTables.h"
#include "core/FieldView.h"
#include "core/FileNames.h"
#include "core/SaveEdits.h"
#include "core/SaveFile.h"
#include "core/SaveFileSeams.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace {

enum class Saver { Core, Window, CommandLine };

const Saver savers[] = {Saver::Core, Saver::Window, Saver::CommandLine};

const char *saverName(Saver saver)
{
    switch (saver) {
    case Saver::Core:
        return "storeSave";
    case Saver::Window:
        return "App::savePath";
    case Saver::CommandLine:
        break;
    }
    return "tarnwick-cli";
}

// One row for each way of saving.
void addSaverRows()
{
    QTest::addColumn<Saver>("saver");
    for (Saver saver : savers)
        QTest::addRow("%s", saverName(saver)) << saver;
}

// A valid save that already holds the command line's edit, so every saver writes these bytes.
QByteArray savedBytes()
{
    SaveImage image{patternedSave()};
    writeAmount(image, amountField(Amount::Gold), 51);
    return image.bytes();
}

// What a saver told the user: the core's reason, the window's box, the command line's status
// and standard error.
struct Told {
    bool ok = false;
    QString reason;
    QString title;
    QString text;
    int icon = -1;
    int status = -1;
    QString err;
};

// Names, kinds and sizes of everything in `dir`, to show that a failed save added nothing.
QStringList listing(const QString &dir)
{
    QStringList entries;
    const QFileInfoList infos = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : infos) {
        const QString kind = info.isSymLink() ? QStringLiteral("link")
                             : info.isDir()   ? QStringLiteral("dir")
                             : info.isFile()  ? QString::number(info.size())
                                              : QStringLiteral("special");
        entries << info.fileName() + QLatin1Char(' ') + kind;
    }
    return entries;
}

#ifdef Q_OS_LINUX
// A file-size limit makes a write come back short and then fail, the way a full disk does,
// even for root. Children started meanwhile inherit it, and SIGXFSZ as it is here: ignored
// for this process's own saves, as it would kill it; left as it is for a program started
// meanwhile, which must survive it by itself.
class FileSizeLimit
{
public:
    FileSizeLimit(rlim_t bytes, bool ignoreSignal)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        struct rlimit small = m_saved;
        small.rlim_cur = bytes;
        m_handler = std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool isSet() const { return m_set; }

private:
    struct rlimit m_saved {
    };
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};
#endif

#ifdef Q_OS_UNIX
struct FileState {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

FileState stateOf(const QString &path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {mode_t(st.st_mode & 07777), st.st_uid, st.st_gid};
}
#endif

// What another program, which takes no lock, does to a save while it is open here.
enum class Change { Truncated, TruncatedAndRewritten, RewrittenInPlace };

void change(const QString &path, Change how, const QByteArray &other)
{
    QFile file(path);
    // WriteOnly cuts the file to nothing first; ReadWrite writes over it as it is.
    QVERIFY(
        file.open(how == Change::RewrittenInPlace ? QIODevice::ReadWrite : QIODevice::WriteOnly));
    if (how != Change::Truncated)
        QCOMPARE(file.write(other), other.size());
}

} // namespace

Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Change)

class TestFileSystem : public AppTestCase
{
    Q_OBJECT

private slots:
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveKeepsOwnerAndMode_data();
    void saveKeepsOwnerAndMode();
    void newFileTakesUmask_data();
    void newFileTakesUmask();
    void saveReplacesHardLinkedName();
    void saveKeepsAclAndAttributes_data();
    void saveKeepsAclAndAttributes();
    void aclNotKeptGrantsNoMore_data();
    void aclNotKeptGrantsNoMore();
    void setAcrossFileSystems();
    void outsiderSaveOpensNoGroup_data();
    void outsiderSaveOpensNoGroup();
    void namesKeepTheirBytes();
    void fileChangedWhileRead_data();
    void fileChangedWhileRead();
    void fileChangedWhileOpen_data();
    void fileChangedWhileOpen();
    void setInPlaceWhileRewritten();

private:
    // Saves the bytes of `input` to `target` through `saver`; `expectBox` says whether the
    // window should answer with a message box. With `asUser` (setpriv's options), the command
    // line runs as that user instead.
    Told saveThrough(Saver saver, const QString &input, const QString &target, bool expectBox,
                     const QStringList &asUser = {});
};

Told TestFileSystem::saveThrough(Saver saver, const QString &input, const QString &target,
                                 bool expectBox, const QStringList &asUser)
{
    Told told;
    switch (saver) {
    case Saver::Core: {
        const LoadResult loaded = loadSave(input);
        if (!loaded.image)
            return told;
        const FileResult stored = storeSave(*loaded.image, target);
        told.ok = stored.ok();
        told.reason = stored.reason;
        return told;
    }
    case Saver::Window: {
        if (!app->openPath(input))
            return told;
        const auto save = [&] {
            told.ok = app->savePath(target);
        };
        if (!expectBox) {
            if (!expectNoModal(save))
                told.ok = false;
            return told;
        }
        SeenMessage seen;
        if (expectMessage(save, &seen)) {
            told.title = seen.title;
            told.text = seen.text;
            told.icon = seen.icon;
        }
        return told;
    }
    case Saver::CommandLine:
        break;
    }
    QProcess process;
    const QStringList arguments{QStringLiteral("set"), input, QStringLiteral("--out"), target,
                                QStringLiteral("Gold=51")};
    if (asUser.isEmpty())
        process.start(TARNWICK_CLI_PROGRAM, arguments);
    else
        process.start(QStringLiteral("setpriv"),
                      asUser + QStringList{TARNWICK_CLI_PROGRAM} + arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
        told.status = process.exitCode();
    told.ok = told.status == 0;
    told.err = QString::fromLocal8Bit(process.readAllStandardError());
    return told;
}

void TestFileSystem::failedSaveIsReported_data()
{
    QTest::addColumn<Saver>("saver");
    QTest::addColumn<QString>("target"); // what the save is aimed at; "old.bin" holds a save
    QTest::addColumn<QString>("reason");

    const QString notRegular = QStringLiteral("It is not a regular file.");
    struct Case {
        const char *what;
        QString target;
        QString reason;
        bool everywhere; // also through the window and the command line
    };
    const Case cases[] = {
#ifdef Q_OS_LINUX
        {"file too large", QStringLiteral("old.bin"), QString::fromLocal8Bit(std::strerror(EFBIG)),
         true},
#endif
#ifdef Q_OS_UNIX
        {"pipe", QStringLiteral("pipe"), notRegular, true},
        {"link to a pipe", QStringLiteral("link to pipe"), notRegular, false},
        {"looping link", QStringLiteral("loop"), QStringLiteral("It is a link that loops."), true},
        {"link to nothing", QStringLiteral("dangling"),
         QStringLiteral("It is a link that leads to no file."), false},
        {"name too long for its temporary", QString(249, QLatin1Char('n')),
         QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)) +
             QStringLiteral(": a save first writes a temporary named after the file with 7 more "
                            "bytes, and this folder allows names of at most 255 bytes, so the "
                            "name must be 248 bytes or shorter."),
         true},
        // FOLDER stands for the folder's path.
        {"folder not writable", QStringLiteral("locked/old.bin"),
         QString::fromLocal8Bit(std::strerror(EACCES)) +
             QStringLiteral(": a save writes its new file in the folder before it takes the old "
                            "one's place, and the folder \"FOLDER\" cannot be written."),
         true},
#endif
        {"folder", QStringLiteral("folder"), QStringLiteral("It is a folder."), false},
    };
    for (const Case &c : cases) {
        for (Saver saver : savers) {
            if (saver == Saver::Core || c.everywhere)
                QTest::addRow("%s, %s", c.what, saverName(saver)) << saver << c.target << c.reason;
        }
    }
}

void TestFileSystem::failedSaveIsReported()
{
    QFETCH(Saver, saver);
    QFETCH(QString, target);
    QFETCH(QString, reason);

    const QString input = folder->write(QStringLiteral("in.bin"), savedBytes());
    const QByteArray old(int(SaveImage::FileSize), '\0');
    folder->write(QStringLiteral("old.bin"), old);
    QVERIFY(QDir().mkpath(folder->path(QStringLiteral("folder/inside"))));
#ifdef Q_OS_UNIX
    // Opening a pipe for writing with no reader would block; nothing here must open it.
    const QString pipe = folder->path(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QFile::link(pipe, folder->path(QStringLiteral("link to pipe"))));
    QVERIFY(QFile::link(QStringLiteral("loop"), folder->path(QStringLiteral("loop"))));
    QVERIFY(QFile::link(QStringLiteral("nothing"), folder->path(QStringLiteral("dangling"))));
    // The file of that name is there, and may be written; only its folder may not.
    const QString locked = folder->path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    folder->write(QStringLiteral("locked/old.bin"), old);
    QCOMPARE(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const auto unlock = qScopeGuard([&] { chmod(QFile::encodeName(locked).constData(), 0755); });
    if (target.startsWith(QLatin1String("locked/")) && geteuid() == 0)
        QSKIP("root may write any folder");
    reason.replace(QStringLiteral("FOLDER"), locked);
    if (target.size() > 200)
        folder->write(target, old);
#endif
    const QString path = folder->path(target);
    const QStringList before = listing(folder->path(QString()));

    Told told;
    {
#ifdef Q_OS_LINUX
        std::optional<FileSizeLimit> limit;
        if (target == QLatin1String("old.bin")) {
            limit.emplace(1024 * 1024, saver != Saver::CommandLine);
            QVERIFY(limit->isSet());
        }
#endif
        told = saveThrough(saver, input, path, true);
    }

    QVERIFY(!told.ok);
    switch (saver) {
    case Saver::Core:
        QCOMPARE(told.reason, reason);
        break;
    case Saver::Window:
        QCOMPARE(told.title, QStringLiteral("Error"));
        QCOMPARE(told.text,
                 QStringLiteral("Could not save the file %1!<br>")
                         .arg(QDir::toNativeSeparators(path).toHtmlEscaped()) +
                     reason.toHtmlEscaped());
        QCOMPARE(told.icon, int(QMessageBox::Warning));
        break;
    case Saver::CommandLine:
        QCOMPARE(told.status, 1);
        QVERIFY2(told.err.endsWith(path + QStringLiteral(": Could not save the file: ") + reason +
                                   QStringLiteral("\ntarnwick-cli: Nothing was written.\n")),
                 qPrintable(told.err));
        break;
    }
    QCOMPARE(listing(folder->path(QString())), before);
    QVERIFY(readAll(folder->path(QStringLiteral("old.bin"))) == old);
    if (QFileInfo(path).isFile())
        QVERIFY(readAll(path) == old);
}

void TestFileSystem::saveKeepsOwnerAndMode_data()
{
    QTest::addColumn<Saver>("saver");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // the old file belongs to 1234:2345
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("saverUid"); // -1: the suite's own user; else 2345 is its group
    QTest::addColumn<int>("keptMode"); // -1: the old file's mode, owner and group

    struct Case {
        const char *what;
        int mode;
        bool otherOwner;
        bool throughLink;
        bool everywhere; // also through the window and the command line
        int saverUid = -1;
        int keptMode = -1;
    };
    const Case cases[] = {
        {"0444", 0444, false, false, true},
        {"0640", 0640, false, false, false},
        {"0600", 0600, false, false, false},
        {"0755", 0755, false, false, false},
        {"06755 with sticky bit", 07755, false, false, true},
        {"0640 through a link", 0640, false, true, false},
        {"another user's 0640", 0640, true, false, true},
        {"another user's 06755", 06755, true, false, false},
        // A user who may not give the file back to its owner keeps the group they share, but
        // must not hand on the owner's setuid bit.
        {"another user's 06775 saved by one of its group", 06775, true, false, false, 4321, 02775},
        {"own 04750 saved by a user", 04750, false, false, false, 1234},
    };
    for (const Case &c : cases) {
        for (Saver saver : savers) {
            // Only the command line can be started as another user.
            const bool runs =
                c.saverUid < 0 ? saver == Saver::Core || c.everywhere : saver == Saver::CommandLine;
            if (runs)
                QTest::addRow("%s, %s", c.what, saverName(saver))
                    << saver << c.mode << c.otherOwner << c.throughLink << c.saverUid << c.keptMode;
        }
    }
}

void TestFileSystem::saveKeepsOwnerAndMode()
{
#ifdef Q_OS_UNIX
    QFETCH(Saver, saver);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, throughLink);
    QFETCH(int, saverUid);
    QFETCH(int, keptMode);
    if (geteuid() != 0 && (otherOwner || !(mode & 0200) || saverUid >= 0))
        QSKIP("only root may give a file to another user, replace a read-only one or start "
              "a save as another user");
    if (saverUid >= 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is not installed");

    const QByteArray saved = savedBytes();
    const QString input = folder->write(QStringLiteral("in.bin"), saved);
    const QString old =
        folder->write(QStringLiteral("old.bin"), QByteArray(int(SaveImage::FileSize), '\0'));
    const QByteArray oldName = QFile::encodeName(old);
    QStringList asUser;
    if (saverUid >= 0) {
        // The user writes the new file beside the old one and reads the input.
        QCOMPARE(chmod(QFile::encodeName(QFileInfo(input).absolutePath()).constData(), 0777), 0);
        QCOMPARE(chmod(QFile::encodeName(input).constData(), 0644), 0);
        asUser = QStringList{QStringLiteral("--reuid=%1").arg(saverUid),
                             QStringLiteral("--regid=2345"), QStringLiteral("--clear-groups")};
        if (!otherOwner)
            QCOMPARE(chown(oldName.constData(), uid_t(saverUid), 2345), 0);
    }
    if (otherOwner)
        QCOMPARE(chown(oldName.constData(), 1234, 2345), 0);
    QCOMPARE(chmod(oldName.constData(), mode_t(mode)), 0);
    FileState expected = stateOf(old);
    if (keptMode >= 0)
        expected = {mode_t(keptMode), uid_t(saverUid), 2345};
    QString target = old;
    if (throughLink) {
        target = folder->path(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(old, target));
    }

    const Told told = saveThrough(saver, input, target, false, asUser);
    QVERIFY2(told.ok, qPrintable(told.reason + told.err));
    QCOMPARE(readAll(old), saved);
    const FileState state = stateOf(old);
    QCOMPARE(state.mode, expected.mode);
    QCOMPARE(state.owner, expected.owner);
    QCOMPARE(state.group, expected.group);
    if (throughLink)
        QVERIFY(QFileInfo(target).isSymLink());
#else
    QSKIP("owners and modes are POSIX");
#endif
}

void TestFileSystem::newFileTakesUmask_data()
{
    addSaverRows();
}

void TestFileSystem::newFileTakesUmask()
{
#ifdef Q_OS_UNIX
    QFETCH(Saver, saver);
    const QByteArray saved = savedBytes();
    const QString input = folder->write(QStringLiteral("in.bin"), saved);
    const QString target = folder->path(QStringLiteral("new.bin"));

    const mode_t previous = umask(027);
    const Told told = saveThrough(saver, input, target, false);
    umask(previous);

    QVERIFY2(told.ok, qPrintable(told.reason + told.err));
    QCOMPARE(readAll(target), saved);
    QCOMPARE(stateOf(target).mode, mode_t(0640));
#else
    QSKIP("the umask is POSIX");
#endif
}

void TestFileSystem::saveReplacesHardLinkedName()
{
    // A save replaces the file, so another name for the old file keeps the old bytes.
    const QByteArray old(int(SaveImage::FileSize), '\0');
    const QString target = folder->write(QStringLiteral("system_data.bin"), old);
    const QString other = folder->path(QStringLiteral("other.bin"));
#ifdef Q_OS_UNIX
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()),
             0);
#else
    QSKIP("hard links are made with POSIX here");
#endif
    QVERIFY(storeSave(SaveImage{patternedSave()}, target).ok());
    QVERIFY(readAll(target) == patternedSave());
    QVERIFY(readAll(other) == old);
}

#ifdef Q_OS_LINUX
namespace {

// Runs a tool of the acl and attr packages; its standard output, or nullopt if it failed.
std::optional<QByteArray> tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace
#endif

void TestFileSystem::saveKeepsAclAndAttributes_data()
{
    addSaverRows();
}

void TestFileSystem::saveKeepsAclAndAttributes()
{
#ifdef Q_OS_LINUX
    QFETCH(Saver, saver);
    const QString input = folder->write(QStringLiteral("in.bin"), savedBytes());
    const QString old =
        folder->write(QStringLiteral("old.bin"), QByteArray(int(SaveImage::FileSize), '\0'));
    QCOMPARE(chmod(QFile::encodeName(old).constData(), 0600), 0);
    // The ACL's mask lets "nobody" in, and would let the owning group in too if it became the
    // group bits.
    if (!tool(QStringLiteral("setfacl"),
              {QStringLiteral("-m"), QStringLiteral("u:nobody:rw"), old}))
        QSKIP("setfacl is missing, or this file system takes no ACL");
    if (!tool(QStringLiteral("setfattr"), {QStringLiteral("-n"), QStringLiteral("user.tarnwick"),
                                           QStringLiteral("-v"), QStringLiteral("kept"), old}))
        QSKIP("setfattr is missing, or this file system takes no user attribute");
    const auto access = [&] {
        return *tool(QStringLiteral("getfacl"), {old}) +
               tool(QStringLiteral("getfattr"), {QStringLiteral("-d"), old}).value_or("failed");
    };
    const QByteArray before = access();
    QVERIFY(before.contains("user:nobody:rw-") && before.contains("group::---"));
    QVERIFY(before.contains("user.tarnwick=\"kept\""));

    if (saver == Saver::CommandLine) {
        QProcess process;
        process.start(
            TARNWICK_CLI_PROGRAM,
            {QStringLiteral("set"), old, QStringLiteral("--in-place"), QStringLiteral("Gold=51")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
    } else {
        const Told told = saveThrough(saver, input, old, false);
        QVERIFY2(told.ok, qPrintable(told.reason));
        QCOMPARE(readAll(old), savedBytes());
    }
    QCOMPARE(access(), before);
#else
    QSKIP("ACLs and extended attributes are kept on Linux");
#endif
}

void TestFileSystem::aclNotKeptGrantsNoMore_data()
{
    QTest::addColumn<QString>("acl");   // setfacl's, on a file of mode 0600
    QTest::addColumn<int>("groupBits"); // the owning group's rights then, as mode bits
    QTest::newRow("group none, mask rw") << QStringLiteral("u:nobody:rw") << 0;
    QTest::newRow("group r, mask rw") << QStringLiteral("g::r,u:nobody:rw") << 040;
    QTest::newRow("group rw, mask r") << QStringLiteral("g::rw,u:nobody:r,m::r") << 040;
    QTest::newRow("group rwx, mask rwx") << QStringLiteral("g::rwx,u:nobody:r") << 070;
}

// Where the new file takes no ACL, its group bits become what the owning group could do under
// the old one: its own entry as far as the mask let it, never the mask alone.
void TestFileSystem::aclNotKeptGrantsNoMore()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, acl);
    QFETCH(int, groupBits);
    const QString old =
        folder->write(QStringLiteral("old.bin"), QByteArray(int(SaveImage::FileSize), '\0'));
    QCOMPARE(chmod(QFile::encodeName(old).constData(), 0600), 0);
    if (!tool(QStringLiteral("setfacl"), {QStringLiteral("-m"), acl, old}))
        QSKIP("setfacl is missing, or this file system takes no ACL");

    saveFileSeams::aclRefused = true;
    const FileResult stored = storeSave(SaveImage{savedBytes()}, old);
    saveFileSeams::aclRefused = false;
    QVERIFY2(stored.ok(), qPrintable(stored.reason));
    QCOMPARE(readAll(old), savedBytes());
    QCOMPARE(int(stateOf(old).mode), 0600 | groupBits);
#else
    QSKIP("ACLs are kept on Linux");
#endif
}

// The kernel copies no file from tmpfs to another file system, so a save read from /dev/shm
// and written to the disk is copied by hand, as from any two file systems.
void TestFileSystem::setAcrossFileSystems()
{
#ifdef Q_OS_LINUX
    struct stat memory {
    };
    struct stat disk {
    };
    if (::stat("/dev/shm", &memory) != 0 ||
        ::stat(QFile::encodeName(folder->path(QString())).constData(), &disk) != 0)
        QSKIP("there is no /dev/shm");
    if (memory.st_dev == disk.st_dev)
        QSKIP("/dev/shm and the test folder are on one file system here");
    // A chroot's /dev may be the host's, where only root writes.
    if (::access("/dev/shm", W_OK | X_OK) != 0)
        QSKIP("/dev/shm is not writable here");
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/tarnwick-XXXXXX"));
    QVERIFY2(inMemory.isValid(), qPrintable(inMemory.errorString()));
    const QString input = inMemory.filePath(QStringLiteral("system_data.bin"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(unrepeatingSave()), qint64(SaveImage::FileSize));
    file.close();
    SaveImage expected{unrepeatingSave()};
    writeAmount(expected, amountField(Amount::Gold), 51);

    const QString target = folder->path(QStringLiteral("system_data.bin"));
    const Told told = saveThrough(Saver::CommandLine, input, target, false);
    QVERIFY2(told.ok, qPrintable(told.err));
    QCOMPARE(firstDifference(readAll(target), expected.bytes()), -1);
#else
    QSKIP("tmpfs at /dev/shm is Linux's");
#endif
}

#ifdef Q_OS_LINUX
namespace {

// Runs `work` in a child as `user` in `group` alone; its status, or -1 if it did not end
// within 30 seconds.
int runAs(int user, int group, const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        const gid_t only = gid_t(group);
        if (setgroups(1, &only) != 0 || setgid(only) != 0 || setuid(uid_t(user)) != 0)
            _exit(100);
        _exit(work());
    }
    for (int waited = 0; child > 0 && waited < 3000; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        QThread::msleep(10);
    }
    if (child > 0)
        kill(child, SIGKILL);
    return -1;
}

// Whether `user` in `group` may open `path` with `flags`.
bool mayOpen(int user, int group, const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    return runAs(user, group, [&] { return ::open(name.constData(), flags) >= 0 ? 0 : 1; }) == 0;
}

} // namespace
#endif

void TestFileSystem::outsiderSaveOpensNoGroup_data()
{
    QTest::addColumn<Saver>("saver");
    QTest::addColumn<bool>("withAcl");
    for (const bool acl : {false, true}) {
        for (const Saver saver : {Saver::Core, Saver::CommandLine})
            QTest::addRow("%s, %s", acl ? "ACL" : "mode", saverName(saver)) << saver << acl;
    }
}

// Users 4321 and 5555 share the group 4321; neither owns root's file nor is in its group.
// 4321 may edit it in place by its ACL, or, by the mode, write it (as anyone may) from another
// save; neither save may let 5555 do anything the old file did not.
void TestFileSystem::outsiderSaveOpensNoGroup()
{
#ifdef Q_OS_LINUX
    QFETCH(Saver, saver);
    QFETCH(bool, withAcl);
    if (geteuid() != 0)
        QSKIP("only root may start a save as other users");
    if (saver == Saver::CommandLine &&
        QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is not installed");
    const int saverId = 4321;
    const int member = 5555;
    QCOMPARE(chmod(QFile::encodeName(folder->path(QString())).constData(), 0777), 0);
    const QString old = folder->write(QStringLiteral("old.bin"), patternedSave());
    const QString input = withAcl ? old : folder->write(QStringLiteral("in.bin"), savedBytes());
    const QByteArray oldName = QFile::encodeName(old);
    // Its group may read it, and (without the ACL) anyone may write it; 5555 may not read it.
    QCOMPARE(chmod(oldName.constData(), withAcl ? 0640 : 0642), 0);
    if (withAcl && !tool(QStringLiteral("setfacl"),
                         {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(saverId), old}))
        QSKIP("setfacl is missing, or this file system takes no ACL");
    QVERIFY(!mayOpen(member, saverId, old, O_RDONLY));
    QCOMPARE(mayOpen(member, saverId, old, O_WRONLY), !withAcl);

    QString told;
    if (saver == Saver::Core) {
        const int status = runAs(saverId, saverId, [&] {
            LoadResult loaded = loadSave(input);
            if (!loaded.image)
                return 2;
            writeAmount(*loaded.image, amountField(Amount::Gold), 51);
            const FileResult stored = storeSave(*loaded.image, old);
            return !stored.ok() ? 3 : stored.dropped.contains(QStringLiteral("\"root\"")) ? 0 : 4;
        });
        QCOMPARE(status, 0);
    } else {
        QProcess process;
        QStringList arguments{QStringLiteral("--reuid=%1").arg(saverId),
                              QStringLiteral("--regid=%1").arg(saverId),
                              QStringLiteral("--clear-groups"),
                              TARNWICK_CLI_PROGRAM,
                              QStringLiteral("set"),
                              input};
        arguments << (withAcl ? QStringList{QStringLiteral("--in-place")}
                              : QStringList{QStringLiteral("--out"), old})
                  << QStringLiteral("Gold=51");
        process.start(QStringLiteral("setpriv"), arguments);
        QVERIFY(process.waitForFinished(30000));
        told = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(told));
        QCOMPARE(told, QStringLiteral("tarnwick-cli: %1: saved, but: The file belonged to "
                                      "\"root\"; only root may give it back, so it belongs to "
                                      "\"%2\" now. Its group \"root\" could not be kept; the "
                                      "group \"%2\" it has now gets none of the access \"root\" "
                                      "had.%3\n")
                           .arg(old)
                           .arg(saverId)
                           // Anyone could write it, and would now be let in where the
                           // group was not.
                           .arg(withAcl ? QString()
                                        : QStringLiteral(" Everyone else may do less with it "
                                                         "now, so that no one the save shut "
                                                         "out gains access.")));
    }
    QCOMPARE(readAll(old), savedBytes());
    const FileState state = stateOf(old);
    QCOMPARE(state.owner, uid_t(saverId));
    QCOMPARE(state.group, gid_t(saverId));
    QVERIFY(!mayOpen(member, saverId, old, O_RDONLY));
    // The saver keeps what it had, now as the owner.
    QVERIFY(mayOpen(saverId, saverId, old, O_RDWR));
    if (withAcl) {
        const QByteArray acl = tool(QStringLiteral("getfacl"), {old}).value_or("failed");
        QVERIFY2(acl.contains("group::---") && acl.contains("other::---"), acl.constData());
    } else {
        QCOMPARE(state.mode, mode_t(0600));
    }
#else
    QSKIP("owners, groups and ACLs are tried out on Linux");
#endif
}

void TestFileSystem::namesKeepTheirBytes()
{
#ifdef Q_OS_LINUX
    // As both programs do first thing.
    keepFileNameBytes();
    const QByteArray dir = QFile::encodeName(folder->path(QString())) + '/';
    const QByteArray existing = dir + "lat\xe9.bin";
    const int fd = ::open(existing.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    const QByteArray saved = savedBytes();
    QCOMPARE(::write(fd, saved.constData(), size_t(saved.size())), ssize_t(saved.size()));
    ::close(fd);

    bool opened = false;
    QVERIFY(expectNoModal([&] { opened = app->openPath(QFile::decodeName(existing)); }));
    QVERIFY(opened);
    // Two names a byte apart are two files, and neither is the one U+FFFD would make.
    for (const char *name : {"new\xfe.bin", "new\xff.bin"}) {
        bool stored = false;
        QVERIFY(expectNoModal([&] { stored = app->savePath(QFile::decodeName(dir + name)); }));
        QVERIFY(stored);
        QCOMPARE(readAll(QFile::decodeName(dir + name)), saved);
    }
    struct stat st {
    };
    QVERIFY(::stat((dir + "new\xef\xbf\xbd.bin").constData(), &st) != 0);
    QCOMPARE(::stat((dir + "new\xfe.bin").constData(), &st), 0);
#else
    QSKIP("file names are bytes on Linux");
#endif
}

void TestFileSystem::fileChangedWhileRead_data()
{
    QTest::addColumn<qint64>("sizeNow");
    QTest::newRow("grew") << SaveImage::FileSize + 1;
    QTest::newRow("shrank") << SaveImage::FileSize - 1;
}

void TestFileSystem::fileChangedWhileRead()
{
    QFETCH(qint64, sizeNow);
    const QString path = folder->write(QStringLiteral("system_data.bin"), patternedSave());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 sizeSeen = file.size();
    QVERIFY(QFile::resize(path, sizeNow));

    const LoadResult loaded = readOpenedSave(file, sizeSeen);
    QCOMPARE(loaded.result.status, FileResult::Failed);
    QCOMPARE(loaded.result.reason, QStringLiteral("The file changed while it was read."));
    QVERIFY(!loaded.image);
}

void TestFileSystem::fileChangedWhileOpen_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<Change>("how");
    const struct {
        const char *name;
        Change how;
    } changes[] = {{"truncated", Change::Truncated},
                   {"truncated and rewritten", Change::TruncatedAndRewritten},
                   {"rewritten in place", Change::RewrittenInPlace}};
    for (const auto &c : changes) {
        QTest::addRow("%s, window", c.name) << true << c.how;
        QTest::addRow("%s, read on demand", c.name) << false << c.how;
    }
}

// The window holds what it opened, whatever becomes of the file. An image read on demand
// (the command line's) shows or saves nothing of a mixture: its save either writes exactly
// the file it opened with its edit, or fails and leaves the other program's file alone.
void TestFileSystem::fileChangedWhileOpen()
{
    QFETCH(bool, window);
    QFETCH(Change, how);
    const QByteArray original = patternedSave();
    QByteArray other = original;
    for (char &c : other)
        c = char(~c);
    const QString path = folder->write(QStringLiteral("system_data.bin"), original);
    const AmountField &gold = amountField(Amount::Gold);

    if (window) {
        QVERIFY(app->openPath(path));
        change(path, how, other);
        QCOMPARE(firstDifference(app->image()->bytes(), original), -1);
        QVERIFY(expectNoModal([&] { QVERIFY(app->savePath(path)); }));
        QCOMPARE(firstDifference(readAll(path), original), -1);
        return;
    }
    LoadResult loaded = loadSave(path, LoadMode::OnDemand);
    QVERIFY(loaded.image);
    SaveImage &image = *loaded.image;
    // A command reads some fields before the change and the rest after it.
    QCOMPARE(readAmount(image, gold), readLE(original, gold.offset, 4));
    change(path, how, other);
    writeAmount(image, gold, 51);
    fieldRows(image);
    const QByteArray left = readAll(path);
    const FileResult stored = storeSave(image, path);
    if (stored.ok()) {
        QCOMPARE(firstDifference(readAll(path), savedBytes()), -1);
    } else {
        QCOMPARE(stored.reason, QStringLiteral("The file changed while it was read."));
        QCOMPARE(firstDifference(readAll(path), left), -1);
    }
#ifdef Q_OS_UNIX
    // Here the image read the file on demand, and every change shows in the file's size or
    // times.
    QVERIFY(!image.sourceIntact());
    QVERIFY(!stored.ok());
#endif
}

// Another program rewrites the file over and over while set --in-place runs: no run dies,
// and the file ends as the other program or as a whole edit of its bytes left it.
void TestFileSystem::setInPlaceWhileRewritten()
{
    const QByteArray original = patternedSave();
    const QString path = folder->write(QStringLiteral("system_data.bin"), original);
    std::atomic<bool> stop{false};
    std::thread rewriter([&] {
        while (!stop) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(original.left(original.size() / 2));
                file.write(original.mid(original.size() / 2));
            }
        }
    });
    for (int run = 0; run < 20; ++run) {
        QProcess process;
        process.start(
            TARNWICK_CLI_PROGRAM,
            {QStringLiteral("set"), path, QStringLiteral("--in-place"), QStringLiteral("Gold=51")});
        const bool finished = process.waitForFinished(30000);
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1) {
            stop = true;
            rewriter.join();
            QFAIL(qPrintable(QStringLiteral("run %1 ended badly: %2")
                                 .arg(run)
                                 .arg(QString::fromLocal8Bit(process.readAllStandardError()))));
        }
    }
    stop = true;
    rewriter.join();
    const QByteArray now = readAll(path);
    QVERIFY(firstDifference(now, original) == -1 || firstDifference(now, savedBytes()) == -1);
}

QTEST_MAIN(TestFileSystem)
#include "test_filesystem.moc"
