#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build and the tests are missing (Debian or Ubuntu; scripts/packages.sh
# says what), then configures and builds into build/. Run by run.sh (its output on standard
# error, so that the program's own is all that reaches standard output) and sourced by test.sh and build-windows.sh. It takes no
# arguments: when sourced, "$@" would be the caller's, the program's arguments among them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

source scripts/packages.sh
tarnwick_install_packages "${tarnwick_test_packages[@]}"

# With the flags debian/rules builds the package with (every hardening feature, fortify level
# 3), given the way a distribution's builder gives them, CPPFLAGS apart. CMake keeps them
# from the first configure of build/.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all \
        DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" dpkg-buildflags --export=sh)
(eval "$flags" && cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake --build build --parallel "$(nproc)"
