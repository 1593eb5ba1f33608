#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of the main window, the Items page and the Character Menu that the
# AppStream metadata names, from the program's own windows under Xvfb, and puts them in
# packaging/screenshots/ to be committed. Run it again after a change to those windows:
#   bash tools/screenshots.sh [BUILD-DIR]        (default: build)
# Needs xvfb-run (package xvfb) and a configured build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
command -v xvfb-run >/dev/null || { echo "screenshots.sh needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }

cmake --build "$build" --target tarnwick-screenshots
out=packaging/screenshots
mkdir -p "$out"
# A fixed screen and the xcb platform: the pictures are what an X desktop shows.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/tarnwick-screenshots" "$out"
for shot in main-window items-page character-menu; do
    [ -s "$out/$shot.png" ] || { echo "no $out/$shot.png" >&2; exit 1; }
    echo "$out/$shot.png"
done
