#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with dpkg-buildpackage from a copy of the source tree (build-deb.sh; the
# suite is left out of it, as it has just run), then checks that it holds the programs, the
# desktop entry, the theme icons, the metadata, the manual pages, the completion, the
# copyright and the changelogs, that its dependencies were worked out, that its -dbgsym holds
# the programs' debugging symbols, that lintian finds no error or warning, that both desktop
# validators accept it without a remark, that the programs are hardened, and that the
# packaged program tells its version and starts.
#   check-deb.sh SOURCE BUILD-DIR APP-ID VERSION PACKAGE-VERSION
set -euo pipefail
source=$1 build=$2 app_id=$3 version=$4 package_version=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each tool, and the package that brings it.
missing=()
for tool in dpkg-buildpackage:dpkg-dev dh:debhelper dpkg-deb:dpkg \
    desktop-file-validate:desktop-file-utils appstreamcli:appstream file:file readelf:binutils \
    timeout:coreutils lintian:lintian hardening-check:devscripts; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
    fail "the package check needs ${missing[*]}: install them (scripts/test.sh does)"
fi

work=$(mktemp -d "$build/package-check.XXXXXX")
lintian_pid=
trap '[ -z "$lintian_pid" ] || kill "$lintian_pid" 2>/dev/null; rm -rf "$work"' EXIT

if ! DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    bash "$(dirname "$0")/build-deb.sh" "$source" "$work/out" "$work/tree" >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    fail "dpkg-buildpackage failed (above, the end of its output)"
fi
architecture=$(dpkg --print-architecture)
deb=$work/out/tarnwick_${package_version}_$architecture.deb
dbgsym=$work/out/tarnwick-dbgsym_${package_version}_$architecture.deb
[ -f "$dbgsym" ] || dbgsym=${dbgsym%.deb}.ddeb
changes=$work/out/tarnwick_${package_version}_$architecture.changes
for file in "$deb" "$dbgsym" "$changes"; do
    [ -f "$file" ] || fail "dpkg-buildpackage made no $(basename "$file"): $(ls "$work/out")"
done
echo "built $(cd "$work/out" && echo *)"

# lintian takes the longest, so it runs while the other checks do. The .changes names both
# packages and the .buildinfo.
lintian --display-info --pedantic --display-experimental --fail-on error,warning \
    --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 &
lintian_pid=$!

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/contents"
expected=(
    /usr/bin/tarnwick
    /usr/bin/tarnwick-cli
    /usr/share/bash-completion/completions/tarnwick-cli
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/man/man1/tarnwick.1.gz
    /usr/share/man/man1/tarnwick-cli.1.gz
    /usr/share/doc/tarnwick/copyright
    /usr/share/doc/tarnwick/changelog.gz
    /usr/share/doc/tarnwick/changelog.Debian.gz
    /usr/share/doc/tarnwick/json.md.gz
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/tarnwick.png")
done
expected+=(/usr/share/icons/hicolor/scalable/apps/tarnwick.svg)
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt5widgets5 libqt5gui5 libqt5core5a libstdc++6; do
    [[ $depends == *"$library"* ]] || fail "Depends does not name $library"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

file -b "$root/usr/bin/tarnwick" | grep -q '^ELF .*executable' \
    || fail "the program is not an executable: $(file -b "$root/usr/bin/tarnwick")"
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tarnwick.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," \
        || fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done

svg=$root/usr/share/icons/hicolor/scalable/apps/tarnwick.svg
file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' \
    || fail "$svg is not an SVG: $(file -b "$svg")"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" \
    || fail "desktop-file-validate refused the desktop entry"
# Even a pedantic remark counts.
status=0
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || status=$?
if ((status != 0)) || grep -qE '^[EWIP]: ' "$work/appstream.log"; then
    cat "$work/appstream.log" >&2
    fail "appstreamcli refused the metadata or has remarks on it"
fi

for program in tarnwick tarnwick-cli; do
    printed=$("$root/usr/bin/$program" --version) || true
    [ "${printed%%$'\n'*}" = "$program $version" ] || fail "$program --version printed \"$printed\""
done

[ "$(dpkg-deb -f "$deb" Version)" = "$package_version" ] ||
    fail "the package's version is $(dpkg-deb -f "$deb" Version), not $package_version"

# Stripped, with the symbols in the -dbgsym under each program's build ID.
dpkg-deb -c "$dbgsym" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/dbgsym-contents"
for program in tarnwick tarnwick-cli; do
    binary=$root/usr/bin/$program
    file -b "$binary" | grep -q ', stripped$' || fail "$program is not stripped: $(file -b "$binary")"
    id=$(readelf --notes "$binary" | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p')
    [ -n "$id" ] || fail "$program has no build ID"
    grep -qxF "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" "$work/dbgsym-contents" ||
        fail "the -dbgsym has no symbols for $program (build ID $id)"
done

# What hardening-check finds in both programs. It counts only the __*_chk functions for
# fortify, and neither program has one: no call of theirs writes into a buffer of a size the
# compiler knows (their libc calls are memcpy and the like on buffers sized at run time, and
# text goes out through Qt). What fortify does change in them is open(), which becomes
# __open_2, so that is checked instead; and every compile line must carry the flag.
for program in tarnwick tarnwick-cli; do
    binary=$root/usr/bin/$program
    report=$(hardening-check "$binary" 2>&1) || true
    for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $feature: yes" <<<"$report" ||
            fail "hardening-check: $program: $(grep "$feature" <<<"$report")"
    done
    imports=$(readelf --dyn-syms --wide "$binary")
    grep -Eq ' UND __([a-z_]+_chk|open_2|openat_2)@' <<<"$imports" ||
        fail "$program calls no fortified function"
done
flag_files=("$work"/tree/obj-*/*/CMakeFiles/*.dir/flags.make)
[ -f "${flag_files[0]}" ] || fail "no flags.make in the package's build: the check reads Makefiles'"
for flags in "${flag_files[@]}"; do
    grep -q '^CXX_FLAGS = .*-D_FORTIFY_SOURCE=3' "$flags" ||
        fail "no fortify (level 3) on the compile lines of $flags"
done

# The fighters' and languages' names are UTF-8; a page made in the wrong locale shows "??".
zcat "$root/usr/share/man/man1/tarnwick-cli.1.gz" | grep -q 'Pokémon Trainer' ||
    fail "tarnwick-cli.1 lost the names' accents"

# Started headless, the program must still be running when it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/tarnwick" </dev/null || status=$?
((status == 124)) || fail "the packaged program exited with $status instead of running"

status=0
wait "$lintian_pid" || status=$?
lintian_pid=
# Root is warned that lintian prefers a user; that is not about the package.
grep -v 'running with root privileges' "$work/lintian.log" || true
((status == 0)) || fail "lintian found errors or warnings"
# Informational tags that this package once had, and must not have again.
fixed='hardening-no-(bindnow|pie|relro)|binary-has-unneeded-section'
fixed+='|hardening-no-fortify-functions'
fixed+='|extended-description-is-probably-too-short'
if grep -qE "^I: tarnwick: ($fixed)( |$)" "$work/lintian.log"; then
    fail "lintian found a tag this package had fixed"
fi

echo "package checks passed"
