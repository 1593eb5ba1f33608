// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Unix: the old file's owner, group, mode, ACL and extended
// attributes put on the new one, and whom a save shut out where it could not keep them.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace saveFile {

// What a new file kept of the old one's owner and group.
struct Kept {
    bool owner = true;
    bool group = true;
};

// Gives the new file `fd` the owner, group and mode of the file it will replace. Root may
// give it back to its owner, anyone may keep a group they belong to; what the system refuses
// leaves it the saver's own, as a new file would be.
Kept takeOver(int fd, const struct stat &old);

// What a save that could not keep the owner or the group took from them, to be told: the
// old owner, or the members of the old group, may now be shut out of their own save.
QString accessDropped(const struct stat &old, int fd, Kept kept, bool groupHadAccess);

#ifdef TARNWICK_HAVE_ACL
// Puts the old file's ACL and extended attributes on the new file `to`. With an ACL, the
// mode's group bits are its mask, which may grant the owning group more than its own entry
// did; so where the ACL cannot be set, the group bits become that entry. Where the group was
// not kept, that entry grants nothing: the named users and groups keep what they had, and the
// new group gets nothing the old one had. Attributes the system keeps to itself or to root
// (xattr.conf, security.*) stay behind, which grants no one anything. With an ACL, sets
// `groupHadAccess` to whether the old owning group had any right.
void keepAccess(const QByteArray &oldName, int oldFd, int to, bool groupKept, bool &groupHadAccess);
#endif

} // namespace saveFile
#endif
