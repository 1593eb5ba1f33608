#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor and runs every test headless: once as built, then once more in a build
# with the address and undefined-behaviour sanitizers, where any finding fails its test and
# so the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --timeout 300)

# The README's first command, which nothing else runs: it must start the program it built,
# with the arguments given. Without a display or input, as CI runs this; what it prints
# after the build's own output must be the build's version.
version=$(sed -n 's/^#define TARNWICK_VERSION "\(.*\)"$/\1/p' build/include/tarnwick_core/core/Version.h)
if ! env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run.sh --version </dev/null |
        grep -x "tarnwick $version" >/dev/null; then
    echo "scripts/run.sh --version did not print \"tarnwick $version\"" >&2
    exit 1
fi

# Debug, so no check is optimised away. The compiler brings the sanitizer runtimes; nothing
# more needs installing. package_deb is left out: it checks the package, which the run above
# has done, and a package of this build would need the sanitizer runtimes on the machine
# that installs it.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
cmake --build build-sanitize --parallel "$(nproc)"
(cd build-sanitize && ctest --output-on-failure --timeout 300 --exclude-regex '^package_deb$')
