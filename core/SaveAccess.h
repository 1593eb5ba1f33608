// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Unix: the old file's owner, group, mode, ACL and extended
// attributes put on the new one, as far as that lets no one in, and whom a save shut out
// where it could not keep them.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QByteArray>
#include <QString>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace saveFile {

// One entry of a file's access list. Rights are a mode's three bits: 4 read, 2 write,
// 1 execute.
struct AccessEntry {
    enum Tag { Owner, User, OwningGroup, Group, Mask, Other };
    Tag tag = Other;
    unsigned id = 0; // the user or group of a User or Group entry
    unsigned rights = 0;
};

// Whom a file belongs to and what each may do with it: its ACL, or without one the three
// entries its mode gives. A Mask entry is there only in an extended ACL.
struct Access {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t special = 0; // set-user-id, set-group-id and sticky
    std::vector<AccessEntry> entries;

    static Access fromStat(const struct stat &st);
    // The first entry tagged `tag` (for User and Group, of `id`), or null.
    const AccessEntry *find(AccessEntry::Tag tag, unsigned id = 0) const;
    AccessEntry *find(AccessEntry::Tag tag, unsigned id = 0);
    // What the mask lets through: all without one.
    unsigned mask() const;
    // The rights the owning group has: its own entry, as far as the mask lets it.
    unsigned owningGroupRights() const;
    // As the mode shows it: with a mask, the group bits are the mask.
    mode_t mode() const;
    // Puts `mode` on this as chmod does: with a mask, its group bits go to the mask.
    void setMode(mode_t mode);
};

// What a new file left to `owner` and `group` gets of the old file's `old`. Whoever becomes
// "other" by the change (the old owner, the old group's members) lets "other" keep no more
// than they had, and the group class no more than the old owner had; the new group gets
// nothing the old one had, set-id bits go with the owner or group they belong to.
Access savedAccess(const Access &old, uid_t owner, gid_t group);

// The same access without an ACL (where the new file takes none), granting no one more:
// the owning group gets what it had under the mask, and "other" no more than any named user
// or group had, since they become "other" then.
Access withoutAcl(const Access &access);

// Whom the change from `old` to `now` shut out, to be told, or empty: the old owner and
// group where they were not kept, and anyone who may do less now.
QString accessDropped(const Access &old, const Access &now);

// Gives the new file `to` the owner, group, mode, ACL and extended attributes of the old
// file (`old` its stat; read by `oldFd`, or by name where it is -1), as far as that grants
// no one more than before. Root may give it back to its owner, anyone may keep a group they
// belong to; what the system refuses leaves it the saver's own, as a new file would be. What
// reads back unchanged counts as kept, so a file system without owners (FAT) tells of none.
// Returns whom the save shut out, for the result's `dropped`.
QString keepAccess(const QByteArray &oldName, int oldFd, const struct stat &old, int to);

} // namespace saveFile

namespace saveFileSeams {

// The calls the save's access goes through, so a test can stand in for a file system
// without owners, without ACLs, or for a saver who may not keep the owner.
struct AccessCalls {
    int (*chown)(int fd, uid_t owner, gid_t group);
    int (*stat)(int fd, struct stat *st);
    int (*chmod)(int fd, mode_t mode);
    // Fills `access`'s entries from the file's ACL; -1 and errno as acl_get_fd where it has
    // none (ENOTSUP on a file system without ACLs).
    int (*readAcl)(int fd, const char *name, saveFile::Access &access);
    // Puts `access`'s entries on the file as its ACL; -1 and errno where it takes none.
    int (*writeAcl)(int fd, const saveFile::Access &access);
    void (*copyAttributes)(const char *name, int fd, int to);
    // The names a message gives users and groups: their number where they have none.
    QString (*userName)(uid_t uid);
    QString (*groupName)(gid_t gid);
};

// The system's own.
AccessCalls systemAccessCalls();

inline AccessCalls accessCalls = systemAccessCalls();

} // namespace saveFileSeams
#endif
