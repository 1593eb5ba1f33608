// SPDX-License-Identifier: GPL-3.0-or-later
// The access a save leaves: for every mode, saver and ACL, on file systems with and without
// ACLs and owners, no one may do more with the saved file than with the old one, and the
// message names everyone who may do less. The file system is a model of the kernel's rules
// behind the save's seams, so the table runs as any user; the window's box says the same.

#include "AppTestCase.h"
#include "ModalAnswerer.h"

#ifdef Q_OS_UNIX
#include "TestedPrograms.h"
#include "core/SaveAccess.h"
#include "core/SaveFile.h"
#endif

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ids no test machine gives out.
enum : unsigned {
    Alice = 64101, // owns the old file, and is in its group and the ACL's named group
    Bob,           // in the old file's group
    Carol,         // in neither
    Dave,          // named in the ACL
    Erin,          // in the ACL's named group
    Frank,         // in Carol's group
    Gus,           // in the old file's group, never a saver
    Olga,          // in no group of the file's, never a saver
    Shared = 64201,
    Crew,
};

struct Principal {
    const char *name;
    uid_t uid;
    std::vector<gid_t> groups; // the first is the one a new file takes
};

const std::vector<Principal> &people()
{
    static const std::vector<Principal> all{
        {"alice", Alice, {Alice, Shared, Crew}},
        {"bob", Bob, {Bob, Shared}},
        {"carol", Carol, {Carol}},
        {"dave", Dave, {Dave}},
        {"erin", Erin, {Erin, Crew}},
        {"frank", Frank, {Frank, Carol}},
        {"gus", Gus, {Gus, Shared}},
        {"olga", Olga, {Olga}},
    };
    return all;
}

const Principal root{"root", 0, {0}};

// A file as the kernel keeps it: the mode, and with an ACL the owning group's entry apart
// from the group bits (which are then the mask).
struct FileModel {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    bool acl = false;
    unsigned owningGroup = 0;
    std::vector<saveFile::AccessEntry> named; // User and Group entries
};

// What `who` may do with `file`, by the kernel's order of checks.
unsigned rightsOf(const FileModel &file, const Principal &who)
{
    const unsigned mask = file.acl ? unsigned(file.mode >> 3) & 7 : 7;
    if (who.uid == file.owner)
        return unsigned(file.mode >> 6) & 7;
    const auto inGroup = [&](unsigned gid) {
        return std::find(who.groups.begin(), who.groups.end(), gid) != who.groups.end();
    };
    // Linux looks at the ACL only where the mask grants something.
    if (file.acl && mask == 0)
        return inGroup(file.group) ? 0 : unsigned(file.mode) & 7;
    for (const saveFile::AccessEntry &entry : file.named) {
        if (entry.tag == saveFile::AccessEntry::User && entry.id == who.uid)
            return entry.rights & mask;
    }
    bool matched = inGroup(file.group);
    unsigned rights = matched ? (file.acl ? file.owningGroup : unsigned(file.mode >> 3) & 7) : 0;
    for (const saveFile::AccessEntry &entry : file.named) {
        if (entry.tag == saveFile::AccessEntry::Group && inGroup(entry.id)) {
            matched = true;
            rights |= entry.rights;
        }
    }
    return matched ? rights & mask : unsigned(file.mode) & 7;
}

// Whether `who` is "other" to `file`.
bool isOther(const FileModel &file, const Principal &who)
{
    const auto inGroup = [&](unsigned gid) {
        return std::find(who.groups.begin(), who.groups.end(), gid) != who.groups.end();
    };
    if (who.uid == file.owner || inGroup(file.group))
        return false;
    if (!file.acl || (file.mode & 070) == 0)
        return true;
    for (const saveFile::AccessEntry &entry : file.named) {
        if (entry.tag == saveFile::AccessEntry::User ? entry.id == who.uid : inGroup(entry.id))
            return false;
    }
    return true;
}

enum class Kind {
    Acls,        // owners, modes and ACLs
    AclRefused,  // takes no ACL on the new file, though the old one has one
    NoAcls,      // owners and modes only
    NoOwnersSys, // FAT: chown is ENOSYS, every file is the mount's with the mount's mode
    NoOwnersPerm // FAT as some kernels have it: chown is EPERM
};

// The file system behind the seams: the old file and the new one, each a descriptor no real
// file has.
struct Model {
    static constexpr int oldFd = 1 << 29;
    static constexpr int newFd = oldFd + 1;
    Kind kind = Kind::Acls;
    const Principal *saver = &root;
    FileModel old;
    FileModel saved;
    int calls = 0;

    FileModel *file(int fd) { return fd == oldFd ? &old : fd == newFd ? &saved : nullptr; }
    bool noOwners() const { return kind == Kind::NoOwnersSys || kind == Kind::NoOwnersPerm; }
    bool mayAcl() const { return kind == Kind::Acls || kind == Kind::AclRefused; }
};

Model *model = nullptr;

int fail(int error)
{
    errno = error;
    return -1;
}

int modelChown(int fd, uid_t owner, gid_t group)
{
    FileModel *file = model->file(fd);
    if (!file)
        return fail(EBADF);
    if (model->kind == Kind::NoOwnersSys)
        return fail(ENOSYS);
    if (model->kind == Kind::NoOwnersPerm)
        return fail(EPERM);
    const Principal &saver = *model->saver;
    const bool mayGroup = group == gid_t(-1) || std::find(saver.groups.begin(), saver.groups.end(),
                                                          group) != saver.groups.end();
    if (saver.uid != 0 &&
        (file->owner != saver.uid || (owner != uid_t(-1) && owner != saver.uid) || !mayGroup))
        return fail(EPERM);
    if (owner != uid_t(-1))
        file->owner = owner;
    if (group != gid_t(-1))
        file->group = group;
    return 0;
}

int modelStat(int fd, struct stat *st)
{
    const FileModel *file = model->file(fd);
    if (!file)
        return fail(EBADF);
    *st = {};
    st->st_uid = file->owner;
    st->st_gid = file->group;
    st->st_mode = S_IFREG | file->mode;
    return 0;
}

int modelChmod(int fd, mode_t mode)
{
    FileModel *file = model->file(fd);
    if (!file)
        return fail(EBADF);
    if (model->noOwners())
        return fail(EPERM);
    const Principal &saver = *model->saver;
    if (saver.uid != 0 && saver.uid != file->owner)
        return fail(EPERM);
    // Not in the file's group: the kernel clears set-group-id.
    if (saver.uid != 0 &&
        std::find(saver.groups.begin(), saver.groups.end(), file->group) == saver.groups.end())
        mode &= ~mode_t(S_ISGID);
    file->mode = mode & 07777;
    return 0;
}

int modelReadAcl(int fd, const char *, saveFile::Access &access)
{
    const FileModel *file = model->file(fd);
    if (!file)
        return fail(EBADF);
    if (!model->mayAcl())
        return fail(ENOTSUP);
    using E = saveFile::AccessEntry;
    access.entries = {{E::Owner, 0, unsigned(file->mode >> 6) & 7}};
    for (const E &entry : file->named) {
        if (entry.tag == E::User)
            access.entries.push_back(entry);
    }
    access.entries.push_back(
        {E::OwningGroup, 0, file->acl ? file->owningGroup : unsigned(file->mode >> 3) & 7});
    for (const E &entry : file->named) {
        if (entry.tag == E::Group)
            access.entries.push_back(entry);
    }
    if (file->acl)
        access.entries.push_back({E::Mask, 0, unsigned(file->mode >> 3) & 7});
    access.entries.push_back({E::Other, 0, unsigned(file->mode) & 7});
    return 0;
}

int modelWriteAcl(int fd, const saveFile::Access &access)
{
    FileModel *file = model->file(fd);
    if (!file)
        return fail(EBADF);
    if (model->kind != Kind::Acls)
        return fail(ENOTSUP);
    using E = saveFile::AccessEntry;
    FileModel set = *file;
    set.named.clear();
    set.acl = false;
    unsigned owner = 0, group = 0, mask = 0, other = 0;
    for (const E &entry : access.entries) {
        switch (entry.tag) {
        case E::Owner:
            owner = entry.rights;
            break;
        case E::OwningGroup:
            group = entry.rights;
            break;
        case E::Mask:
            set.acl = true;
            mask = entry.rights;
            break;
        case E::Other:
            other = entry.rights;
            break;
        default:
            set.named.push_back(entry);
        }
    }
    if (!set.named.empty() && !set.acl)
        return fail(EINVAL);
    set.owningGroup = group;
    set.mode = (file->mode & 07000) | mode_t(owner << 6) | mode_t((set.acl ? mask : group) << 3) |
               mode_t(other);
    *file = set;
    return 0;
}

void noAttributes(const char *, int, int)
{}

QString modelUserName(uid_t uid)
{
    for (const Principal &who : people()) {
        if (who.uid == uid)
            return QLatin1String(who.name);
    }
    return uid == 0 ? QStringLiteral("root") : QString::number(uid);
}

QString modelGroupName(gid_t gid)
{
    // Everyone's first group is theirs alone, named apart from them so that a message
    // naming the one never passes for naming the other.
    return gid == Shared ? QStringLiteral("shared")
           : gid == Crew ? QStringLiteral("crew")
                         : modelUserName(gid) + QStringLiteral("-group");
}

// Puts the model behind the seams for as long as it lives.
struct ModelInstalled {
    explicit ModelInstalled(Model &m)
    {
        model = &m;
        saveFileSeams::accessCalls = {modelChown,    modelStat,    modelChmod,    modelReadAcl,
                                      modelWriteAcl, noAttributes, modelUserName, modelGroupName};
    }
    ~ModelInstalled()
    {
        saveFileSeams::accessCalls = saveFileSeams::systemAccessCalls();
        model = nullptr;
    }
};

// The old file: Alice's, in Shared, of `mode`; with an ACL, Dave and Crew named and the mask
// `mask`. Dave may do what "other" may not, Crew what the group may not, so each differs
// from the class it would fall into without the ACL.
FileModel oldFile(mode_t mode, bool withAcl, unsigned mask)
{
    FileModel file;
    file.owner = Alice;
    file.group = Shared;
    file.mode = mode;
    if (withAcl) {
        file.acl = true;
        file.owningGroup = unsigned(mode >> 3) & 7;
        file.mode = (mode & ~mode_t(070)) | mode_t(mask << 3);
        file.named = {{saveFile::AccessEntry::User, Dave, ~unsigned(mode) & 7},
                      {saveFile::AccessEntry::Group, Crew, ~unsigned(mode >> 3) & 7}};
    }
    return file;
}

// The names by which a message may tell `who` of their loss: their own, one of their
// groups', or "everyone else" where they were "other".
bool named(const QString &message, const Principal &who, const FileModel &before)
{
    const auto quoted = [&](const QString &name) {
        return message.contains(QLatin1Char('"') + name + QLatin1Char('"'));
    };
    if (quoted(modelUserName(who.uid)))
        return true;
    for (gid_t group : who.groups) {
        if (quoted(modelGroupName(group)))
            return true;
    }
    return isOther(before, who) && message.contains(QStringLiteral("Everyone else"));
}

QString describe(const Model &m, mode_t mode, unsigned mask)
{
    return QStringLiteral("mode %1 mask %2 saved by %3: ")
        .arg(mode, 4, 8, QLatin1Char('0'))
        .arg(m.old.acl ? QString::number(mask) : QStringLiteral("-"))
        .arg(QLatin1String(m.saver->name));
}

// What is wrong with one save of the table, or empty.
QString judge(const Model &m, const QString &message)
{
    QStringList wrong;
    bool anyoneLost = false;
    for (const Principal &who : people()) {
        if (who.uid == m.saver->uid)
            continue; // owns the new file, and may change its mode at will
        const unsigned before = rightsOf(m.old, who);
        const unsigned after = rightsOf(m.saved, who);
        if (after & ~before)
            wrong << QStringLiteral("%1 gains %2 -> %3")
                         .arg(QLatin1String(who.name))
                         .arg(before)
                         .arg(after);
        if (before & ~after) {
            anyoneLost = true;
            if (!named(message, who, m.old))
                wrong << QStringLiteral("%1 loses %2 -> %3 untold")
                             .arg(QLatin1String(who.name))
                             .arg(before)
                             .arg(after);
        }
    }
    const mode_t special = m.saved.mode & 07000;
    if (special & ~(m.old.mode & 07000))
        wrong << QStringLiteral("special bits widened");
    if ((special & S_ISUID) && m.saved.owner != m.old.owner)
        wrong << QStringLiteral("set-user-id for another owner");
    if ((special & S_ISGID) && m.saved.group != m.old.group)
        wrong << QStringLiteral("set-group-id for another group");
    const bool ownerKept = m.saved.owner == m.old.owner;
    if (message.contains(QLatin1Char('"') + modelUserName(Alice) + QLatin1Char('"')) == ownerKept)
        wrong << QStringLiteral("the owner's change told wrong");
    // Gus and Olga never save: the old group, or "everyone else", is told of only where they
    // lost something.
    const Principal &gus = people()[6];
    const Principal &olga = people()[7];
    if (message.contains(QLatin1Char('"') + modelGroupName(Shared) + QLatin1Char('"')) &&
        !(rightsOf(m.old, gus) & ~rightsOf(m.saved, gus)))
        wrong << QStringLiteral("the old group told of, but lost nothing");
    if (message.contains(QStringLiteral("Everyone else")) &&
        !(rightsOf(m.old, olga) & ~rightsOf(m.saved, olga)))
        wrong << QStringLiteral("everyone else told of, but lost nothing");
    if (!message.isEmpty() && !anyoneLost && ownerKept && m.saved.group == m.old.group)
        wrong << QStringLiteral("told, though no one lost anything");
    if (m.noOwners() && !message.isEmpty())
        wrong << QStringLiteral("told of owners where there are none");
    return wrong.join(QStringLiteral("; "));
}

} // namespace

Q_DECLARE_METATYPE(Kind)
#endif

class TestSaveAccess : public AppTestCase
{
    Q_OBJECT

private slots:
    void noSaveWidensAccess_data();
    void noSaveWidensAccess();
    void windowTellsWhomItShutOut();
    void fatSaveTellsNothing();
};

void TestSaveAccess::noSaveWidensAccess_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("withAcl");
    QTest::newRow("ACLs, mode only") << Kind::Acls << false;
    QTest::newRow("ACLs, with an ACL") << Kind::Acls << true;
    QTest::newRow("ACL refused on the new file") << Kind::AclRefused << true;
    QTest::newRow("no ACLs") << Kind::NoAcls << false;
    QTest::newRow("no owners, chown ENOSYS") << Kind::NoOwnersSys << false;
    QTest::newRow("no owners, chown EPERM") << Kind::NoOwnersPerm << false;
#endif
}

// Every mode (set-id and sticky bits too) x every saver; with an ACL, every permission bits x
// every mask.
void TestSaveAccess::noSaveWidensAccess()
{
#ifdef Q_OS_UNIX
    QFETCH(Kind, kind);
    QFETCH(bool, withAcl);
    const std::vector<const Principal *> savers{&people()[0], &people()[1], &people()[2],
                                                &people()[3], &root};
    Model m;
    m.kind = kind;
    const ModelInstalled installed(m);
    QStringList failures;
    int rows = 0;
    for (const Principal *saver : savers) {
        m.saver = saver;
        for (mode_t mode = 0; mode <= 07777; ++mode) {
            // With an ACL, the set-id and sticky bits give way to the mask: the bits have
            // their own rows without one.
            for (unsigned mask = 0; mask < (withAcl ? 8u : 1u); ++mask) {
                if (withAcl && ((mode >> 9) & 7) != ((mode ^ mask) & 7))
                    continue;
                m.old = oldFile(mode, withAcl, mask);
                // As a new file is made: the saver's, in their first group; on FAT, the
                // mount's, like every file there.
                m.saved = {};
                m.saved.owner = m.noOwners() ? m.old.owner : saver->uid;
                m.saved.group = m.noOwners() ? m.old.group : saver->groups.front();
                m.saved.mode = m.noOwners() ? m.old.mode : 0600;
                if (kind == Kind::Acls) {
                    // The folder's default ACL lets Olga in.
                    m.saved.acl = true;
                    m.saved.mode = 0670;
                    m.saved.owningGroup = 6;
                    m.saved.named = {{saveFile::AccessEntry::User, Olga, 7}};
                }
                struct stat old {
                };
                modelStat(Model::oldFd, &old);
                const QString message =
                    saveFile::keepAccess(QByteArray(), Model::oldFd, old, Model::newFd);
                ++rows;
                const QString wrong = judge(m, message);
                if (!wrong.isEmpty() && failures.size() < 10)
                    failures << describe(m, mode, mask) + wrong + QStringLiteral(" [") + message +
                                    QLatin1Char(']');
            }
        }
    }
    QCOMPARE(rows, int(savers.size()) * 4096);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
#else
    QSKIP("owners, modes and ACLs are Unix's");
#endif
}

// Alice's file of mode 0606 shuts its group out; Carol's save must not let the group in by
// "other", and her box says whom it shut out.
void TestSaveAccess::windowTellsWhomItShutOut()
{
#ifdef Q_OS_UNIX
    const QString path = folder->write(QStringLiteral("system_data.bin"), patternedSave());
    QVERIFY(app->openPath(path));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0606), 0);
    struct stat real {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &real), 0);

    // Whatever descriptors the save opens, the old file is the real one's owner's, and the
    // new one is Carol's, who may keep neither owner nor group.
    const uid_t oldOwner = real.st_uid;
    static saveFileSeams::AccessCalls calls;
    calls = saveFileSeams::systemAccessCalls();
    calls.chown = [](int, uid_t, gid_t) {
        return fail(EPERM);
    };
    calls.stat = [](int fd, struct stat *st) {
        if (::fstat(fd, st) != 0)
            return -1;
        st->st_uid = Carol;
        st->st_gid = Carol;
        return 0;
    };
    calls.readAcl = [](int, const char *, saveFile::Access &) {
        return fail(ENOTSUP);
    };
    saveFileSeams::accessCalls = calls;
    SeenMessage seen;
    const bool told = expectMessage([&] { app->savePath(path); }, &seen);
    saveFileSeams::accessCalls = saveFileSeams::systemAccessCalls();
    QVERIFY(told);
    QCOMPARE(seen.title, QStringLiteral("Saved"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY2(seen.text.contains(QStringLiteral("belonged to &quot;%1&quot;")
                                    .arg(saveFileSeams::systemAccessCalls().userName(oldOwner))),
             qPrintable(seen.text));
    QVERIFY2(seen.text.contains(QStringLiteral("Everyone else may do less")),
             qPrintable(seen.text));
    // The group had no access to lose.
    QVERIFY2(!seen.text.contains(QStringLiteral("Its group")), qPrintable(seen.text));
    QCOMPARE(readAll(path), patternedSave());
    QCOMPARE(int(QFileInfo(path).permissions() & QFileDevice::ReadOther), 0);
#else
    QSKIP("owners and modes are Unix's");
#endif
}

#ifdef Q_OS_LINUX
namespace {

// Runs `program` to its end; whether it ended well, with its standard error in `err`.
bool run(const QString &program, const QStringList &arguments, QString *err = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(30000);
    if (!ended)
        process.kill();
    if (err)
        *err = QString::fromLocal8Bit(process.readAllStandardError());
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace
#endif

// On a FAT image, where chown fails and every file is the mount's, a save keeps the owner
// as far as anyone can tell, and says nothing of it.
void TestSaveAccess::fatSaveTellsNothing()
{
#ifdef Q_OS_LINUX
    const QString mkfs = QStandardPaths::findExecutable(
        QStringLiteral("mkfs.vfat"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    const QString fuse = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
    QString unmount = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    if (unmount.isEmpty())
        unmount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
    if (mkfs.isEmpty() || fuse.isEmpty() || unmount.isEmpty())
        QSKIP("mkfs.vfat (dosfstools), fusefat or fusermount is not installed");
    const QString image = folder->path(QStringLiteral("fat.img"));
    {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(32 << 20));
    }
    QVERIFY(run(mkfs, {image}));
    const QString mount = folder->path(QStringLiteral("fat"));
    QVERIFY(QDir().mkdir(mount));
    QString err;
    if (!run(fuse, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount}, &err))
        QSKIP(qPrintable(QStringLiteral("FUSE mounts are not allowed here: ") + err));
    const auto unmounted = qScopeGuard([&] { run(unmount, {QStringLiteral("-u"), mount}); });

    const QString save = mount + QStringLiteral("/system_data.bin");
    {
        QFile file(save);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(patternedSave()), qint64(SaveImage::FileSize));
    }
    QVERIFY2(
        run(TARNWICK_CLI_PROGRAM,
            {QStringLiteral("set"), save, QStringLiteral("--in-place"), QStringLiteral("Gold=51")},
            &err),
        qPrintable(err));
    QCOMPARE(err, QString());
    QVERIFY(readAll(save) != patternedSave());
#else
    QSKIP("FAT images are mounted with FUSE on Linux");
#endif
}

QTEST_MAIN(TestSaveAccess)
#include "test_saveaccess.moc"
