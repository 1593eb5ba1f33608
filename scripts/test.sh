#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor and runs every test headless: once as built, then once more in a build
# with the address and undefined-behaviour sanitizers, where any finding fails its test and
# so the run.
set -euo pipefail
tarnwick_setup=test
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --timeout 300)

# The README's first command, which nothing else runs, as a newcomer types it: from another
# folder, without a display or input, as CI runs this. --version must print the program's
# version text and nothing else; setting up may only speak on standard error.
version=$(sed -n 's/^#define TARNWICK_VERSION "\(.*\)"$/\1/p' build/include/tarnwick_core/core/Version.h)
expected=$(build/app/tarnwick --version)
printed=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY bash "$OLDPWD/scripts/run.sh" --version \
              </dev/null 2>/dev/null)
if [ "$(head -n 1 <<<"$printed")" != "tarnwick $version" ] || [ "$printed" != "$expected" ]; then
    printf 'scripts/run.sh --version printed, on standard output:\n%s\n' "$printed" >&2
    exit 1
fi

# Without a display, run.sh says so in a sentence and exits with status 1, as the program does.
status=0
said=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$OLDPWD/scripts/run.sh" \
           </dev/null 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 1 ] || ! grep -q '^tarnwick: no display to open the window on: ' <<<"$said"; then
    printf 'scripts/run.sh without a display: status %s, and on standard error:\n%s\n' \
        "$status" "$said" >&2
    exit 1
fi

# run.sh FILE, with FILE relative to the folder it is typed in, on a display of its own: a
# save opens without a message; a file of the wrong size is met by the "Not valid" box, so
# the name reached the program.
run_sh_window() {
    local dir=$1 file=$2 wanted=$3 display_fd xvfb app found=
    exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    read -r -t 10 -u "$display_fd" display || { echo "Xvfb did not start" >&2; return 1; }
    (cd "$dir" && DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        exec bash "$root/scripts/run.sh" "$file" </dev/null >/dev/null 2>&1) &
    app=$!
    for _ in $(seq 100); do
        if DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | grep -q "\"$wanted\""; then
            found=yes
            break
        fi
        sleep 0.1
    done
    sleep 0.5
    local windows
    windows=$(DISPLAY=":$display" xwininfo -root -tree 2>/dev/null || true)
    kill "$app" "$xvfb" 2>/dev/null || true
    wait "$app" "$xvfb" 2>/dev/null || true
    exec {display_fd}<&-
    if [ -z "$found" ]; then
        echo "scripts/run.sh $file: no window \"$wanted\"" >&2
        return 1
    fi
    if [ "$wanted" != "Not valid" ] && grep -Eq '"(Not valid|Error)"' <<<"$windows"; then
        echo "scripts/run.sh $file: the save was refused" >&2
        return 1
    fi
}
root=$PWD
saves=$(mktemp -d)
head -c 5982968 /dev/zero >"$saves/system_data.bin"
head -c 100 /dev/zero >"$saves/short.bin"
run_sh_window "$saves" system_data.bin "Tarnwick $version"
run_sh_window "$saves" short.bin "Not valid"
rm -r "$saves"

# Debug, so no check is optimised away. The compiler brings the sanitizer runtimes; nothing
# more needs installing. package_deb is left out: it builds the package from the source with
# debian/rules, whatever this build's options, as the run above has done.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
cmake --build build-sanitize --parallel "$(nproc)"
(cd build-sanitize && ctest --output-on-failure --timeout 300 --exclude-regex '^package_deb$')
