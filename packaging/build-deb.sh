#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with dpkg-buildpackage from a copy of the source tree (its files as git
# lists them, uncommitted changes included, or the folder less its build folders), so that
# neither the tree nor its parent folder, where dpkg-buildpackage leaves its results, gets
# anything. OUT receives the .deb, its -dbgsym, the .buildinfo and the .changes.
# DEB_BUILD_OPTIONS is passed on: nocheck leaves the suite out.
#   build-deb.sh SOURCE OUT [TREE]    TREE: keep the built copy there (it must not exist)
set -euo pipefail
source=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
tree=${3:-}

stage=$(mktemp -d "$out/.build.XXXXXX")
trap 'rm -rf "$stage"' EXIT
copy=$stage/tarnwick
mkdir "$copy"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files deleted in the tree are left out.
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null --files-from=- --create --file=-) | tar --extract --file=- -C "$copy"
else
    tar --create --file=- -C "$source" --exclude='./build*' --exclude='./obj-*' . |
        tar --extract --file=- -C "$copy"
fi

(cd "$copy" && dpkg-buildpackage -us -uc -b "-j$(nproc)")
version=$(cd "$copy" && dpkg-parsechangelog --show-field Version)
rm -f "$out"/tarnwick_"$version"_* "$out"/tarnwick-dbgsym_"$version"_*
mv "$stage"/*.deb "$stage"/*.buildinfo "$stage"/*.changes "$out"/
shopt -s nullglob
ddebs=("$stage"/*.ddeb)
((${#ddebs[@]} == 0)) || mv "${ddebs[@]}" "$out"/
if [ -n "$tree" ]; then
    mv "$copy" "$tree"
fi
