// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAccess.h"

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"
#include "SaveReasons.h"

#include <QStringList>

#include <cerrno>
#include <utility>

#include <grp.h>
#include <pwd.h>
#endif
#ifdef TARNWICK_HAVE_ACL
#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#endif

#ifdef Q_OS_UNIX
namespace saveFile {

using Tag = AccessEntry::Tag;

// The mode's 07000 bits are kept apart, and each three-bit class becomes one entry with id 0. For
// example, st_mode 0104750 gives special 04000, Owner 7, OwningGroup 5 and Other 0.
Access Access::fromStat(const struct stat &st)
{
    Access access;
    access.owner = st.st_uid;
    access.group = st.st_gid;
    access.special = st.st_mode & 07000;
    access.entries = {{AccessEntry::Owner, 0, unsigned(st.st_mode >> 6) & 7},
                      {AccessEntry::OwningGroup, 0, unsigned(st.st_mode >> 3) & 7},
                      {AccessEntry::Other, 0, unsigned(st.st_mode) & 7}};
    return access;
}

// For User and Group entries the id must match. For every other tag the id is ignored, so the
// first entry with that tag is returned.
const AccessEntry *Access::find(Tag tag, unsigned id) const
{
    for (const AccessEntry &entry : entries) {
        if (entry.tag == tag &&
            ((tag != AccessEntry::User && tag != AccessEntry::Group) || entry.id == id))
            return &entry;
    }
    return nullptr;
}

// Reuses the const lookup through std::as_const, so both overloads find the same entry.
AccessEntry *Access::find(Tag tag, unsigned id)
{
    return const_cast<AccessEntry *>(std::as_const(*this).find(tag, id));
}

unsigned Access::mask() const
{
    // Without a Mask entry nothing is filtered, so 7 is returned and owningGroupRights() equals
    // the group's own entry.
    const AccessEntry *entry = find(AccessEntry::Mask);
    return entry ? entry->rights : 7;
}

unsigned Access::owningGroupRights() const
{
    // Returns 0 if the list has no OwningGroup entry. For example, an entry of 6 under a mask of 4
    // gives 4.
    const AccessEntry *entry = find(AccessEntry::OwningGroup);
    return entry ? entry->rights & mask() : 0;
}

namespace {

unsigned rightsOf(const Access &access, Tag tag)
{
    const AccessEntry *entry = access.find(tag);
    return entry ? entry->rights : 0;
}

// Does nothing if there is no entry with that tag, and keeps only the low three bits. Because find
// is called with id 0, this is only used for Owner, OwningGroup, Mask and Other.
void setRights(Access &access, Tag tag, unsigned rights)
{
    if (AccessEntry *entry = access.find(tag))
        entry->rights = rights & 7;
}

// What a named user or group may do. Linux checks the mode alone where the mask grants
// nothing, so they are "other" then.
unsigned namedRights(const Access &access, const AccessEntry &entry)
{
    // For example, with mask 0 and Other 4, a named user whose entry is 6 counts as 4. With mask
    // 5, the same user counts as 4.
    return access.mask() == 0 ? rightsOf(access, AccessEntry::Other) : entry.rights & access.mask();
}

// Whether `after` lacks a right that `before` had.
bool lessThan(unsigned before, unsigned after)
{
    // For example, before 6 and after 4 gives 6 & ~4 & 7 = 2, so true (write was lost). Before 4
    // and after 6 gives 0, so false.
    return (before & ~after & 7) != 0;
}

} // namespace

mode_t Access::mode() const
{
    // With a Mask entry, the group bits show the mask, not the owning group. For example, Owner 7,
    // Mask 5, OwningGroup 4 and Other 0 give 0750.
    const Tag groupClass = find(AccessEntry::Mask) ? AccessEntry::Mask : AccessEntry::OwningGroup;
    return special | mode_t(rightsOf(*this, AccessEntry::Owner) << 6) |
           mode_t(rightsOf(*this, groupClass) << 3) | mode_t(rightsOf(*this, AccessEntry::Other));
}

void Access::setMode(mode_t mode)
{
    // Works the other way round from mode(): the group bits go to whichever entry mode() reads
    // them from, so mode() gives back the same bits.
    special = mode & 07000;
    setRights(*this, AccessEntry::Owner, unsigned(mode >> 6));
    setRights(*this, find(AccessEntry::Mask) ? AccessEntry::Mask : AccessEntry::OwningGroup,
              unsigned(mode >> 3));
    setRights(*this, AccessEntry::Other, unsigned(mode));
}

Access savedAccess(const Access &old, uid_t owner, gid_t group)
{
    Access now = old;
    now.owner = owner;
    now.group = group;
    // For example, the owner changes and the old owner had 6. "Other" is then capped at 6 and the
    // group class at old & 6. If the group also changes, "other" is further capped by the old
    // group's rights under the mask, and the new owning group starts at 0.
    const bool ownerChanged = owner != old.owner;
    const bool groupChanged = group != old.group;
    // What everyone who becomes "other" by the change could do before.
    unsigned otherCeiling = 7;
    if (ownerChanged) {
        // Set-user-id would hand on another user's rights.
        now.special &= ~mode_t(S_ISUID);
        const unsigned ownerRights = rightsOf(old, AccessEntry::Owner);
        otherCeiling &= ownerRights;
        // The old owner may be in the group class now: in the owning group, or in a named
        // user or group entry that stood aside while they owned the file.
        const Tag groupClass =
            old.find(AccessEntry::Mask) ? AccessEntry::Mask : AccessEntry::OwningGroup;
        setRights(now, groupClass, rightsOf(old, groupClass) & ownerRights);
    }
    if (groupChanged) {
        now.special &= ~mode_t(S_ISGID);
        otherCeiling &= old.owningGroupRights();
        // The new group's members were never the old group.
        setRights(now, AccessEntry::OwningGroup, 0);
    }
    setRights(now, AccessEntry::Other, rightsOf(old, AccessEntry::Other) & otherCeiling);
    // A mask cut to nothing makes the named users and groups "other" too.
    if (old.mask() != 0 && now.mask() == 0) {
        for (const AccessEntry &entry : old.entries) {
            if (entry.tag == AccessEntry::User || entry.tag == AccessEntry::Group)
                otherCeiling &= namedRights(old, entry);
        }
        setRights(now, AccessEntry::Other, rightsOf(now, AccessEntry::Other) & otherCeiling);
    }
    return now;
}

Access withoutAcl(const Access &access)
{
    // Every named user or group becomes "other" once the ACL is gone, so "other" is cut to the
    // least that any of them had. For example, Other 5 and a named user at 6 under mask 4 give 5 &
    // 4 = 4.
    unsigned other = rightsOf(access, AccessEntry::Other);
    for (const AccessEntry &entry : access.entries) {
        if (entry.tag == AccessEntry::User || entry.tag == AccessEntry::Group)
            other &= namedRights(access, entry);
    }
    Access plain = access;
    plain.entries = {{AccessEntry::Owner, 0, rightsOf(access, AccessEntry::Owner)},
                     {AccessEntry::OwningGroup, 0, access.owningGroupRights()},
                     {AccessEntry::Other, 0, other}};
    return plain;
}

namespace {

// Goes through the seam so that a test can supply the names.
QString userName(uid_t uid)
{
    return saveFileSeams::accessCalls.userName(uid);
}

QString groupName(gid_t gid)
{
    return saveFileSeams::accessCalls.groupName(gid);
}

} // namespace

QString accessDropped(const Access &old, const Access &now)
{
    // Each sentence below is added only when someone lost a right. They are joined with spaces, so
    // the result is empty when no one lost anything.
    QStringList told;
    const auto lessFor = [&](const QString &name, bool isGroup) {
        told << (isGroup ? SaveFileText::tr("The group \"%1\" may do less with it now, so that "
                                            "no one the save shut out gains access.")
                         : SaveFileText::tr("The user \"%1\" may do less with it now, so that no "
                                            "one the save shut out gains access."))
                    .arg(name);
    };
    // Only a change of owner is reported here, whether or not the rights shrank.
    if (now.owner != old.owner)
        told << SaveFileText::tr(
                    "The file belonged to \"%1\"; only root may give it back, so it belongs to "
                    "\"%2\" now.")
                    .arg(userName(old.owner), userName(now.owner));
    const unsigned otherBefore = rightsOf(old, AccessEntry::Other);
    const unsigned otherNow = rightsOf(now, AccessEntry::Other);
    if (now.group != old.group) {
        // Its members are "other" now, unless named.
        if (lessThan(old.owningGroupRights(), otherNow))
            told << SaveFileText::tr(
                        "Its group \"%1\" could not be kept; the group \"%2\" it has now gets "
                        "none of the access \"%1\" had.")
                        .arg(groupName(old.group), groupName(now.group));
        // The new group's members were "other" before: told apart only where "other" as a
        // whole lost nothing.
        if (lessThan(otherBefore, now.owningGroupRights()) &&
            !lessThan(otherBefore, rightsOf(now, AccessEntry::Other)))
            lessFor(groupName(now.group), true);
    } else if (lessThan(old.owningGroupRights(), now.owningGroupRights())) {
        // Same group: compares its rights under each side's mask.
        lessFor(groupName(now.group), true);
    }
    for (const AccessEntry &entry : old.entries) {
        if (entry.tag != AccessEntry::User && entry.tag != AccessEntry::Group)
            continue;
        // Without the ACL, a named user or group is "other".
        const AccessEntry *kept = now.find(entry.tag, entry.id);
        // An entry missing from `now`, as after withoutAcl, is judged by the new "other" rights.
        const unsigned after = kept ? namedRights(now, *kept) : otherNow;
        if (lessThan(namedRights(old, entry), after))
            lessFor(entry.tag == AccessEntry::Group ? groupName(gid_t(entry.id))
                                                    : userName(uid_t(entry.id)),
                    entry.tag == AccessEntry::Group);
    }
    // Checked last, so that this sentence follows any that name someone.
    if (lessThan(otherBefore, otherNow))
        told << SaveFileText::tr("Everyone else may do less with it now, so that no one the save "
                                 "shut out gains access.");
    return told.join(QLatin1Char(' '));
}

QString keepAccess(const QByteArray &oldName, int oldFd, const struct stat &old, int to)
{
    const saveFileSeams::AccessCalls &calls = saveFileSeams::accessCalls;
    // If the full chown is refused, a uid of -1 leaves the owner as it is and tries to keep only
    // the group. The second result is not checked, because the stat below shows what held.
    if (calls.chown(to, old.st_uid, old.st_gid) != 0)
        calls.chown(to, uid_t(-1), old.st_gid);
    struct stat now {
    };
    // The owner and group are read back rather than assumed from the chown results, so a file
    // system that ignores owners reports them unchanged.
    if (calls.stat(to, &now) != 0) {
        // Nothing known of the new file's owner: cut as if neither was kept.
        now.st_uid = ~old.st_uid;
        now.st_gid = ~old.st_gid;
    }
    calls.copyAttributes(oldName.constData(), oldFd, to);

    Access was = Access::fromStat(old);
    // Without an ACL here the mode says it all.
    if (calls.readAcl(oldFd, oldName.constData(), was) != 0)
        was = Access::fromStat(old);
    // Only an ACL that has a mask needs writing as an ACL. A list taken from the mode alone is
    // three entries.
    const bool extended = was.find(AccessEntry::Mask) != nullptr;
    Access saved = savedAccess(was, now.st_uid, now.st_gid);
    // chmod comes first, so that the file carries the cut mode even if the ACL write fails.
    calls.chmod(to, saved.mode());
    // If the extended ACL is refused, the access falls back to plain entries that grant no one
    // more, and the mode is set again from them.
    if (extended && calls.writeAcl(to, saved) != 0) {
        saved = withoutAcl(saved);
        calls.chmod(to, saved.mode());
    } else if (!extended) {
        // Drops what the folder's default ACL may have put on the new file.
        calls.writeAcl(to, saved);
    }
    // Reports against what was actually set, including the withoutAcl fallback.
    return accessDropped(was, saved);
}

} // namespace saveFile

namespace saveFileSeams {
namespace {

using saveFile::Access;
using saveFile::AccessEntry;

int readSystemAcl(int fd, const char *name, Access &access)
{
#ifdef TARNWICK_HAVE_ACL
    // Without a descriptor, the access ACL is read by name.
    const acl_t acl = fd >= 0 ? acl_get_fd(fd) : acl_get_file(name, ACL_TYPE_ACCESS);
    // Returns -1 before anything is touched, so `access` keeps its entries on failure.
    if (!acl)
        return -1;
    std::vector<AccessEntry> entries;
    acl_entry_t entry;
    // acl_get_entry returns 1 while entries remain. It returns 0 at the end and -1 on error, and
    // both stop the loop.
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        // An entry whose tag or permissions cannot be read is skipped, not failed.
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        AccessEntry read;
        switch (tag) {
        case ACL_USER_OBJ:
            read.tag = AccessEntry::Owner;
            break;
        case ACL_USER:
            read.tag = AccessEntry::User;
            break;
        case ACL_GROUP_OBJ:
            read.tag = AccessEntry::OwningGroup;
            break;
        case ACL_GROUP:
            read.tag = AccessEntry::Group;
            break;
        case ACL_MASK:
            read.tag = AccessEntry::Mask;
            break;
        // ACL_OTHER and any tag not listed above both become Other.
        default:
            read.tag = AccessEntry::Other;
            break;
        }
        if (tag == ACL_USER || tag == ACL_GROUP) {
            void *qualifier = acl_get_qualifier(entry);
            // A named entry without a readable qualifier is left out, since its id is unknown.
            if (!qualifier)
                continue;
            read.id = tag == ACL_USER ? unsigned(*static_cast<uid_t *>(qualifier))
                                      : unsigned(*static_cast<gid_t *>(qualifier));
            acl_free(qualifier);
        }
        read.rights = (acl_get_perm(permissions, ACL_READ) == 1 ? 4u : 0u) |
                      (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2u : 0u) |
                      (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1u : 0u);
        entries.push_back(read);
    }
    acl_free(acl);
    // The whole list is replaced only after a full read, so `access` never holds half of an ACL.
    access.entries = entries;
    return 0;
#else
    Q_UNUSED(fd)
    Q_UNUSED(name)
    Q_UNUSED(access)
    errno = ENOTSUP;
    return -1;
#endif
}

int writeSystemAcl(int fd, const Access &access)
{
#ifdef TARNWICK_HAVE_ACL
    // While aclRefused is set, the call fails with ENOTSUP without touching the file.
    if (aclRefused) {
        errno = ENOTSUP;
        return -1;
    }
    // The entry count is only a size hint to acl_init. Entries are still added one at a time
    // below.
    acl_t acl = acl_init(int(access.entries.size()));
    if (!acl)
        return -1;
    bool made = true;
    for (const AccessEntry &from : access.entries) {
        acl_entry_t entry;
        acl_permset_t permissions;
        if (acl_create_entry(&acl, &entry) != 0 || acl_get_permset(entry, &permissions) != 0) {
            made = false;
            break;
        }
        // Indexed by AccessEntry::Tag, so the order must stay Owner, User, OwningGroup, Group,
        // Mask, Other.
        static const acl_tag_t tags[] = {ACL_USER_OBJ, ACL_USER, ACL_GROUP_OBJ,
                                         ACL_GROUP,    ACL_MASK, ACL_OTHER};
        const acl_tag_t tag = tags[from.tag];
        acl_set_tag_type(entry, tag);
        if (tag == ACL_USER) {
            const uid_t user = from.id;
            acl_set_qualifier(entry, &user);
        } else if (tag == ACL_GROUP) {
            const gid_t group = from.id;
            acl_set_qualifier(entry, &group);
        }
        acl_clear_perms(permissions);
        if (from.rights & 4)
            acl_add_perm(permissions, ACL_READ);
        if (from.rights & 2)
            acl_add_perm(permissions, ACL_WRITE);
        if (from.rights & 1)
            acl_add_perm(permissions, ACL_EXECUTE);
        acl_set_permset(entry, permissions);
    }
    // If building the list failed partway, nothing is set, and -1 is returned with errno from the
    // failed call.
    const int set = made ? acl_set_fd(fd, acl) : -1;
    acl_free(acl);
    return set;
#else
    Q_UNUSED(fd)
    Q_UNUSED(access)
    errno = ENOTSUP;
    return -1;
#endif
}

// Attributes the system keeps to itself or to root (xattr.conf, security.*) stay behind,
// which grants no one anything.
void copySystemAttributes(const char *name, int fd, int to)
{
#ifdef TARNWICK_HAVE_ACL
    // Attributes are copied only through a descriptor. When the old file was read by name, none
    // are copied, and attr_copy_fd's result is ignored.
    if (fd >= 0)
        attr_copy_fd(name, fd, name, to, nullptr, nullptr);
#else
    Q_UNUSED(name)
    Q_UNUSED(fd)
    Q_UNUSED(to)
#endif
}

QString systemUserName(uid_t uid)
{
    const struct passwd *user = getpwuid(uid);
    // A user with no passwd entry is shown by number, for example "1001".
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString systemGroupName(gid_t gid)
{
    const struct group *group = getgrgid(gid);
    return group ? QString::fromLocal8Bit(group->gr_name) : QString::number(gid);
}

// Fills the stat slot, which takes a descriptor.
int statSystem(int fd, struct stat *st)
{
    return ::fstat(fd, st);
}

} // namespace

AccessCalls systemAccessCalls()
{
    // Positional, so the order must match AccessCalls: chown, stat, chmod, readAcl, writeAcl,
    // copyAttributes, userName, groupName.
    return {::fchown,       statSystem,           ::fchmod,       readSystemAcl,
            writeSystemAcl, copySystemAttributes, systemUserName, systemGroupName};
}

} // namespace saveFileSeams
#endif
