#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build is missing (Debian or Ubuntu; scripts/packages.sh says what),
# then configures and builds into build/. Run by run.sh (its output on standard error, so
# that the program's own is all that reaches standard output) and sourced by test.sh and
# build-windows.sh. It takes no arguments: when sourced, "$@" would be the caller's, the
# program's arguments among them. test.sh sets tarnwick_setup=test first: the tests' tools
# are installed too, and every target is built, with the build's output shown. For run.sh
# only the program is built, its output in build/setup.log, shown when it fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

source scripts/packages.sh
if [ "${tarnwick_setup:-run}" = test ]; then
    tarnwick_install_packages "${tarnwick_test_packages[@]}"
else
    tarnwick_install_packages --build-only
fi

# With the flags debian/rules builds the package with (every hardening feature dpkg offers,
# fortify level 3), given the way a distribution's builder gives them, CPPFLAGS apart. CMake
# keeps them from the first configure of build/.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all \
        DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" dpkg-buildflags --export=sh)
if [ "${tarnwick_setup:-run}" = test ]; then
    (eval "$flags" && cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake --build build --parallel "$(nproc)"
else
    mkdir -p build
    log=$PWD/build/setup.log
    quiet() {
        if ! "$@" >>"$log" 2>&1; then
            tail -n 40 "$log" >&2
            echo "\"$*\" failed (above, the end of build/setup.log)" >&2
            return 1
        fi
    }
    : >"$log"
    echo "Configuring build/ (log in build/setup.log)"
    quiet bash -c "eval \"\$1\" && cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo" bash "$flags"
    echo "Building tarnwick on $(nproc) cores"
    quiet cmake --build build --parallel "$(nproc)" --target tarnwick
fi
