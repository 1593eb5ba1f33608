#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build is missing (Debian or Ubuntu), then configures and builds
# into build/. Run by run.sh (its output on standard error, so that the program's own is
# all that reaches standard output) and sourced by test.sh and build-windows.sh. It takes no
# arguments: when sourced, "$@" would be the caller's, the program's arguments among them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# help2man writes the manual pages; libacl1-dev and libattr1-dev let a save keep a file's ACL
# and extended attributes, and acl and attr are the tools the tests check them with;
# bash-completion is for the completion's test, man-db for the manual pages', locales for
# the Latin-1 locale a test makes with localedef; the next six
# are for the package check:
# dpkg-shlibdeps and dpkg-buildflags, the two desktop validators, file, lintian and
# hardening-check; xvfb and x11-utils let test.sh start run.sh's window on a display of its
# own; qttools5-dev-tools makes the translations, and qttranslations5-l10n holds Qt's own,
# which a Windows build carries.
packages=(g++ make cmake pkg-config qtbase5-dev qtbase5-dev-tools fonts-dejavu-core help2man
          qttools5-dev-tools qttranslations5-l10n
          libacl1-dev libattr1-dev acl attr bash-completion man-db locales
          dpkg-dev desktop-file-utils appstream file lintian devscripts xvfb x11-utils)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

# With the flags Debian builds its packages with, every hardening feature and fortify level
# 3 among them, so that the package check sees what a distribution's build makes. CMake keeps
# them from the first configure of build/.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all \
        DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" dpkg-buildflags --export=sh)
(eval "$flags" && cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake --build build --parallel "$(nproc)"
