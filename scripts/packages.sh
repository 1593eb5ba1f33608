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
# through sudo, without questions. Run from the source tree's top. With --build-only, the
# build's needs are those of a build without its tests (the nocheck profile), as starting
# the program needs. apt-get's output goes to a log, shown only when it fails.
#   tarnwick_install_packages [--build-only] PACKAGE...
tarnwick_install_packages() {
    local profile=() missing=() package build_deps=installed
    if [ "${1:-}" = --build-only ]; then
        profile=(-P nocheck)
        shift
    fi
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    # dpkg-checkbuilddeps comes with dpkg-dev, which build-dep brings the first time.
    if ! command -v dpkg-checkbuilddeps >/dev/null ||
        ! dpkg-checkbuilddeps "${profile[@]}" >/dev/null 2>&1; then
        build_deps=missing
    fi
    if [ "$build_deps" = installed ] && ((${#missing[@]} == 0)); then
        return 0
    fi
    local as_root=() commands=()
    commands+=("apt-get update")
    [ "$build_deps" = installed ] ||
        commands+=("apt-get build-dep -y --no-install-recommends ${profile[*]:+${profile[*]} }./")
    ((${#missing[@]} == 0)) || commands+=("apt-get install -y --no-install-recommends ${missing[*]}")
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            {
                echo "Building needs packages that are not installed, and without sudo they must be"
                echo "installed by root. As root, in $PWD, run:"
                local command
                for command in "${commands[@]}"; do
                    echo "    $command"
                done
                echo "then run this command again."
            } >&2
            return 1
        fi
        as_root=(sudo)
    fi
    mkdir -p build
    local log=$PWD/build/packages.log command
    : >"$log"
    echo "Installing the packages the build needs${missing[*]:+, and ${missing[*]}} (apt-get; log in build/packages.log)"
    for command in "${commands[@]}"; do
        echo "  $command"
        # shellcheck disable=SC2086 # the commands are words
        if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive $command </dev/null >>"$log" 2>&1; then
            tail -n 40 "$log" >&2
            echo "\"$command\" failed (above, the end of build/packages.log)" >&2
            return 1
        fi
    done
    echo "  done: $(grep -c '^Setting up ' "$log" || true) packages set up"
}
