// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAccess.h"

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"
#include "SaveReasons.h"

#include <QStringList>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef TARNWICK_HAVE_ACL
#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#endif

#ifdef Q_OS_UNIX
namespace saveFile {

Kept takeOver(int fd, const struct stat &old)
{
    Kept kept;
    kept.owner = fchown(fd, old.st_uid, old.st_gid) == 0;
    kept.group = kept.owner || fchown(fd, uid_t(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & 07777;
    // Set-id bits would hand on another user's rights.
    if (!kept.owner)
        mode &= ~mode_t(S_ISUID);
    // The group is now the saver's (or the folder's): what the old group might do is no
    // right of theirs.
    if (!kept.group)
        mode &= ~mode_t(S_ISGID | S_IRWXG);
    fchmod(fd, mode);
    return kept;
}

namespace {

QString userName(uid_t uid)
{
    const struct passwd *user = getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid)
{
    const struct group *group = getgrgid(gid);
    return group ? QString::fromLocal8Bit(group->gr_name) : QString::number(gid);
}

} // namespace

QString accessDropped(const struct stat &old, int fd, Kept kept, bool groupHadAccess)
{
    struct stat now {
    };
    if (fstat(fd, &now) != 0)
        return {};
    QStringList told;
    if (!kept.owner)
        told << SaveFileText::tr(
                    "The file belonged to \"%1\"; only root may give it back, so it belongs to "
                    "\"%2\" now.")
                    .arg(userName(old.st_uid), userName(now.st_uid));
    if (!kept.group && groupHadAccess)
        told << SaveFileText::tr(
                    "Its group \"%1\" could not be kept; the group \"%2\" it has now gets none "
                    "of the access \"%1\" had.")
                    .arg(groupName(old.st_gid), groupName(now.st_gid));
    return told.join(QLatin1Char(' '));
}

#ifdef TARNWICK_HAVE_ACL
namespace {

// The rights the owning group has under `acl`: its own entry, as far as the mask lets it.
mode_t owningGroupBits(acl_t acl)
{
    int group = 7;
    int mask = 7;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        const int bits = (acl_get_perm(permissions, ACL_READ) == 1 ? 4 : 0) |
                         (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2 : 0) |
                         (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1 : 0);
        if (tag == ACL_GROUP_OBJ)
            group = bits;
        else if (tag == ACL_MASK)
            mask = bits;
    }
    return mode_t(group & mask) << 3;
}

// Takes every right from the owning group's own entry of `acl`.
void closeOwningGroup(acl_t acl)
{
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_GROUP_OBJ &&
            acl_get_permset(entry, &permissions) == 0) {
            acl_clear_perms(permissions);
            acl_set_permset(entry, permissions);
        }
    }
}

} // namespace

void keepAccess(const QByteArray &oldName, int oldFd, int to, bool groupKept, bool &groupHadAccess)
{
    if (oldFd >= 0)
        attr_copy_fd(oldName.constData(), oldFd, oldName.constData(), to, nullptr, nullptr);
    const acl_t acl =
        oldFd >= 0 ? acl_get_fd(oldFd) : acl_get_file(oldName.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return; // no ACLs here: the mode says it all
    groupHadAccess = owningGroupBits(acl) != 0;
    if (!groupKept)
        closeOwningGroup(acl);
    struct stat now {
    };
    if ((saveFileSeams::aclRefused || acl_set_fd(to, acl) != 0) && fstat(to, &now) == 0)
        fchmod(to, (now.st_mode & 07707) | owningGroupBits(acl));
    acl_free(acl);
}
#endif

} // namespace saveFile
#endif
