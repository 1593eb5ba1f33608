#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb from a configured and built tree, then checks that it holds the programs,
# the desktop entry, the theme icons, the metadata, the manual pages, the copyright and the
# changelog, that its dependencies were worked out, that lintian finds no error or warning,
# that both desktop validators accept it without a remark, and that the packaged program
# tells its version and starts.
# CONFIG is the build type: a Debug build is not optimised, so it has no fortify.
#   check-deb.sh CPACK BUILD-DIR APP-ID VERSION CONFIG
set -euo pipefail
cpack=$1 build=$2 app_id=$3 version=$4 config=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

missing=()
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file timeout lintian \
    hardening-check; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    # CI must have them (scripts/setup.sh installs them); elsewhere the check is skipped.
    echo "missing: ${missing[*]} (scripts/setup.sh installs them)" >&2
    [ -n "${CI:-}" ] && exit 1
    exit 77
fi

work=$(mktemp -d)
lintian_pid=
trap '[ -z "$lintian_pid" ] || kill "$lintian_pid" 2>/dev/null; rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
fi
debs=("$work"/tarnwick_*.deb)
[ -f "${debs[0]}" ] || fail "no tarnwick_*.deb in the cpack output"
((${#debs[@]} == 1)) || fail "more than one package: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

# lintian takes the longest, so it runs while the other checks do.
lintian --display-info --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" \
    >"$work/lintian.log" 2>&1 &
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

# What hardening-check finds in both programs. Fortify shows only where the compiler knew a
# buffer's size at some call; neither program has such a call (their libc calls are memcpy
# and the like on buffers of sizes known at run time, and text goes out through Qt), so the
# check is that every compile line of the build carried the flag. A Debug build is not
# optimised and has no fortify.
for program in tarnwick tarnwick-cli; do
    report=$(hardening-check "$root/usr/bin/$program" 2>&1) || true
    features=("Position Independent Executable" "Stack protected" "Read-only relocations"
              "Immediate binding")
    for feature in "${features[@]}"; do
        grep -q "^ $feature: yes" <<<"$report" ||
            fail "hardening-check: $program: $(grep "$feature" <<<"$report")"
    done
done
if [ "$config" != Debug ]; then
    flag_files=("$build"/*/CMakeFiles/*.dir/flags.make)
    [ -f "${flag_files[0]}" ] || fail "no flags.make in $build: the check reads Makefiles' flags"
    for flags in "${flag_files[@]}"; do
        grep -q '^CXX_FLAGS = .*-D_FORTIFY_SOURCE=' "$flags" ||
            grep -q '^CXX_DEFINES = .*-D_FORTIFY_SOURCE=' "$flags" ||
            fail "no fortify on the compile lines of $flags"
    done
fi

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
[ "$config" = Debug ] || fixed+='|hardening-no-fortify-functions'
fixed+='|extended-description-is-probably-too-short'
if grep -qE "^I: tarnwick: ($fixed)( |$)" "$work/lintian.log"; then
    fail "lintian found a tag this package had fixed"
fi

echo "package checks passed"
