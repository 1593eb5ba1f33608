# SPDX-License-Identifier: GPL-3.0-or-later
# What the README's commands install (Debian or Ubuntu), sourced by setup.sh and
# build-windows.sh. The build and its suite need what debian/control's Build-Depends lists;
# apt-get build-dep installs that, with build-essential (the compiler, make, dpkg-dev). The
# rest is listed here, once.

# For the package check: the desktop validators, file, lintian and hardening-check
# (devscripts); for test.sh's start of run.sh's window on a display of its own: xvfb and
# x11-utils.
tarnwick_test_packages=(desktop-file-utils appstream file lintian devscripts xvfb x11-utils)
# For the Windows build: the cross-compiler, wine with Xvfb-driven checks (xdotool, tmux),
# NSIS, the signing tool, unpacking Qt, and Qt's own translations, which a Windows build
# carries.
tarnwick_windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis
                           fonts-wine qttranslations5-l10n xz-utils unzip xdotool tmux python3
                           osslsigncode)

# Installs whatever of the build's needs and of the PACKAGES given is missing, as root or
# through sudo, without questions. Run from the source tree's top.
#   tarnwick_install_packages PACKAGE...
tarnwick_install_packages() {
    local missing=() package build_deps=installed
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    # dpkg-checkbuilddeps comes with dpkg-dev, which build-dep brings the first time.
    if ! command -v dpkg-checkbuilddeps >/dev/null || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        build_deps=missing
    fi
    if [ "$build_deps" = installed ] && ((${#missing[@]} == 0)); then
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing what the build needs${missing[*]:+, and ${missing[*]}}"
    "${as_root[@]}" apt-get update
    if [ "$build_deps" = missing ]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get build-dep -y --no-install-recommends ./
    fi
    if ((${#missing[@]})); then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}
