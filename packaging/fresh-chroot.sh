#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's commands and the package build as a newcomer and a reviewer meet them:
# each in a fresh Debian 12 made by `debootstrap --variant=minbase`, with nothing else
# installed, on a copy of this tree (its files as git lists them, uncommitted changes
# included). Needs root and debootstrap; the mirror is the one apt uses here.
#   fresh-chroot.sh WORK [SCENARIO...]
# WORK is a folder outside the tree; the minbase system is made once into WORK/base.tar and
# every scenario starts from a fresh copy of it. Each step's output goes to
# WORK/logs/SCENARIO-STEP.log, its time and status to WORK/times. The scenarios (all by
# default):
#   root     as root: bash scripts/run.sh --version, the same with no display, bash scripts/test.sh
#   sudo     the same as a user with sudo
#   package  as root apt-get build-dep ./ alone, then as a user dpkg-buildpackage -us -uc;
#            then autopkgtest on the result and lintian on the source and binary packages
# TARNWICK_CHROOT_CPUS limits the CPUs the commands inside see (default 3; nproc follows).
set -euo pipefail
tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:?usage: fresh-chroot.sh WORK [root|sudo|package...]}
shift
scenarios=("$@")
((${#scenarios[@]})) || scenarios=(root sudo package)
mkdir -p "$work/logs"
work=$(cd "$work" && pwd)
cpus=${TARNWICK_CHROOT_CPUS:-3}
suite=bookworm

# The mirror apt here uses for Debian itself, else Debian's own.
mirror=$(grep -rhoE '(URIs:|^deb) +https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list \
             /etc/apt/sources.list.d 2>/dev/null | grep -oE 'https?://[^ ]*' | head -n1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

if [ ! -f "$work/base.tar" ]; then
    rm -rf "$work/base"
    echo "debootstrap --variant=minbase $suite from $mirror"
    start=$SECONDS
    debootstrap --variant=minbase "$suite" "$work/base" "$mirror" >"$work/logs/debootstrap.log" 2>&1
    echo "debootstrap: $((SECONDS - start)) s" | tee -a "$work/times"
    tar -C "$work/base" -cf "$work/base.tar.part" . && mv "$work/base.tar.part" "$work/base.tar"
    rm -rf "$work/base"
fi

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
}
trap unmount_all EXIT

# A fresh system in WORK/SCENARIO, with the kernel's file systems a login would have: its
# own /proc, the host's devices and terminals, and a /dev/shm of its own that anyone may
# write, as on an installed system.
make_system() {
    local root=$1
    unmount_all
    rm -rf "$root"
    mkdir -p "$root"
    tar -C "$root" -xf "$work/base.tar"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount --bind /dev "$root/dev" && mounted+=("$root/dev")
    mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")
    # The copy of the tree, owned by whoever builds in it.
    mkdir -p "$root/src/tarnwick"
    (cd "$tree" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null --files-from=- --create --file=-) | tar --extract --file=- -C "$root/src/tarnwick"
    # A git archive of the commit less debian/, for the orig tarball, as a release's is made.
    git -C "$tree" archive --format=tar --prefix=tarnwick/ HEAD -- . ':(exclude)debian' \
        >"$root/src/tarnwick-head.tar"
}

# Runs COMMAND in the system ROOT as USER (root, or a user it makes), with the environment
# a fresh login has, no display; its time and status go to WORK/times.
#   step ROOT SCENARIO NAME USER COMMAND
step() {
    local root=$1 scenario=$2 name=$3 user=$4 command=$5 start status log
    log=$work/logs/$scenario-$name.log
    local home=/root
    [ "$user" = root ] || home=/home/$user
    echo "[$scenario] $name ($command)"
    start=$SECONDS
    set +e
    taskset -c "0-$((cpus - 1))" chroot --userspec="$user:$user" "$root" \
        env -i HOME="$home" USER="$user" LOGNAME="$user" TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /src/tarnwick && $command" </dev/null >"$log" 2>&1
    status=$?
    set -e
    printf '%-8s %-22s %5d s  status %d  (%s)\n' "$scenario" "$name" $((SECONDS - start)) \
        "$status" "$command" | tee -a "$work/times"
    return "$status"
}

add_user() {
    local root=$1
    chroot "$root" useradd --create-home --shell /bin/bash builder
    chroot "$root" chown -R builder:builder /src
}

failed=0
for scenario in "${scenarios[@]}"; do
    root=$work/$scenario
    make_system "$root"
    case $scenario in
        root)
            step "$root" root run-version root 'bash scripts/run.sh --version' || failed=1
            # No display: a sentence on standard error, status 1.
            step "$root" root run-nodisplay root \
                'bash scripts/run.sh; test $? -eq 1' || failed=1
            step "$root" root test root 'bash scripts/test.sh' || failed=1
            ;;
        sudo)
            add_user "$root"
            chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo \
                >"$work/logs/sudo-install.log" 2>&1
            echo 'builder ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/builder"
            chmod 440 "$root/etc/sudoers.d/builder"
            step "$root" sudo run-version builder 'bash scripts/run.sh --version' || failed=1
            step "$root" sudo test builder 'bash scripts/test.sh' || failed=1
            ;;
        package)
            add_user "$root"
            step "$root" package build-dep root \
                'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y ./' || failed=1
            # The orig tarball from git archive, named as dpkg-source looks for it.
            step "$root" package orig builder \
                'v=$(dpkg-parsechangelog -S Version); v=${v%-*}; v=${v#*:};
                 gzip -n </src/tarnwick-head.tar >"../tarnwick_$v.orig.tar.gz"' || failed=1
            step "$root" package dpkg-buildpackage builder 'dpkg-buildpackage -us -uc' || failed=1
            chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
                autopkgtest lintian >"$work/logs/package-tools-install.log" 2>&1 || failed=1
            step "$root" package lintian builder \
                'lintian --display-info --pedantic --fail-on error,warning ../tarnwick_*.changes' ||
                failed=1
            # autopkgtest with the built .debs, in this system itself (it is root's to change).
            step "$root" package autopkgtest root \
                'autopkgtest --no-built-binaries ../tarnwick_*.deb ./ -- null' || failed=1
            ;;
        *)
            echo "unknown scenario: $scenario" >&2
            exit 2
            ;;
    esac
done
unmount_all
exit "$failed"
