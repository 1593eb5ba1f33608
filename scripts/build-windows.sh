#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds both programs and their tests for Windows x86-64 into build-windows/ with
# Debian's MinGW-w64, runs the tests under wine, and makes the two downloads there:
# tarnwick-VERSION-windows-x64.zip and tarnwick-VERSION-windows-x64-setup.exe. Then checks
# them as a Windows user would meet them: the command line against the Linux build's bytes,
# the window on a display, the ZIP in a fresh wine prefix, the installer installed and
# uninstalled silently.
#
# Qt for MinGW comes from QT_MINGW_PREFIX when set, else from ../shared/windows/ beside the
# checkout (unpacked under build-windows/), else it is built once from Debian's qtbase source.
# Runs without a terminal or a display (CI): wine gets an Xvfb of its own when none is usable.
# The build and the tests run JOBS at a time (or -j N), every core unless told.
set -euo pipefail
jobs=${JOBS:-}
while [ $# -gt 0 ]; do
    case $1 in
        -j) jobs=${2:-}; shift 2 || shift ;;
        -j*) jobs=${1#-j}; shift ;;
        *) echo "usage: $0 [-j N]" >&2; exit 2 ;;
    esac
done
jobs=${jobs:-$(nproc)}
case $jobs in
    ''|*[!0-9]*|0) echo "build-windows.sh: the number of jobs must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
out=$root/build-windows
mkdir -p "$out"

source scripts/packages.sh
tarnwick_install_packages "${tarnwick_windows_packages[@]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

# --- Qt for MinGW -------------------------------------------------------------------------
qt_name=qt5.15.8-mingw64
shared_qt=$root/../shared/windows/$qt_name.tar.xz
# A worktree elsewhere finds it beside the main checkout.
if [ ! -f "$shared_qt" ] && common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null); then
    [ -f "$(dirname "$common")/../shared/windows/$qt_name.tar.xz" ] &&
        shared_qt=$(dirname "$common")/../shared/windows/$qt_name.tar.xz
fi

# Builds qtbase from Debian's source package with the configure line the shared copy was
# made with, once, into a cache outside the checkout.
build_qt() {
    local prefix=$1 work
    work=$(mktemp -d)
    echo "No Qt for MinGW in QT_MINGW_PREFIX or ../shared/windows/: building Qt 5.15 qtbase"
    echo "from Debian's source package into $prefix. This takes about an hour on 2 cores,"
    echo "once; later runs use the copy there."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
        --no-install-recommends dpkg-dev g++ make perl python3 xz-utils
    . /etc/os-release
    if ! apt-get source --download-only qtbase-opensource-src >/dev/null 2>&1 </dev/null; then
        local list=/etc/apt/sources.list.d/tarnwick-qtbase-src.list
        if [ "$ID" = ubuntu ]; then
            echo "deb-src http://archive.ubuntu.com/ubuntu $VERSION_CODENAME main universe"
        else
            echo "deb-src http://deb.debian.org/debian $VERSION_CODENAME main"
        fi | "${as_root[@]}" tee "$list" >/dev/null
        # An entry that clashes with the system's own sources would break apt for everyone.
        if ! "${as_root[@]}" apt-get update; then
            "${as_root[@]}" rm -f "$list"
            echo "apt-get could not read the source entry $list (removed again)" >&2
            exit 1
        fi
    fi
    (cd "$work" && apt-get source --download-only qtbase-opensource-src)
    (
        cd "$work"
        tar xf qtbase-opensource-src_*.orig.tar.xz
        mv qtbase-everywhere-src-* qtbase
        # Debian's source (+dfsg) leaves out the non-free Wintab headers: no tablet input in
        # the Windows platform plugin (mouse, touch and pen through the pointer API remain).
        w=qtbase/src/plugins/platforms/windows
        sed -i 's/^qtConfig(tabletevent) {/false {  # no Wintab headers in this source/' \
            "$w/windows.pri"
        sed -i 's|^#if QT_CONFIG(tabletevent)|#if 0 // no Wintab headers in this source|' \
            "$w/qwindowscontext.cpp" "$w/qwindowspointerhandler.cpp"
        mkdir build && cd build
        ../qtbase/configure -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
            -prefix "$prefix" -opensource -confirm-license -release -shared \
            -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
            -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype \
            -no-sql-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql \
            -make libs -make tools
        make -j"$jobs"
        make install
    )
    rm -rf "$work"
    touch "$prefix/.built"
}

if [ -n "${QT_MINGW_PREFIX:-}" ]; then
    qt=$QT_MINGW_PREFIX
elif [ -f "$shared_qt" ]; then
    # The shared folder may be read-only; unpack beside the build, again only when the
    # archive is newer than the copy.
    qt=$out/$qt_name
    if [ ! -f "$qt/.unpacked" ] || [ "$shared_qt" -nt "$qt/.unpacked" ]; then
        echo "Unpacking $shared_qt"
        rm -rf "$qt"
        tar -C "$out" -xJf "$shared_qt"
        touch "$qt/.unpacked"
    fi
else
    qt=${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick/$qt_name
    if [ ! -f "$qt/.built" ]; then
        build_qt "$qt"
    fi
fi
if [ ! -f "$qt/lib/cmake/Qt5/Qt5Config.cmake" ]; then
    echo "No Qt 5 for MinGW in $qt" >&2
    exit 1
fi

# --- wine and its display -----------------------------------------------------------------
export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all
# No prompts to download wine's .NET and browser engine, and no menu entries or icons
# written into the Linux desktop for what the installer check installs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Qt's window font comes from the system, as on Windows; nothing of the Linux desktop's.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
# wine makes a Windows file name into the host's bytes through the locale's character set:
# in the C locale (as CI may start with) no name outside ASCII can be made at all, and the
# tests save to one. Windows itself has no such limit.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi

xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT
# wine's desktop process wants a display even when Qt draws offscreen.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" \
        </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n1 "$display_file")
    rm -f "$display_file"
    echo "Started Xvfb on $DISPLAY"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the wine prefix $WINEPREFIX"
    wineboot -i </dev/null
    wineserver -w
fi
bash packaging/wine-fonts.sh "$WINEPREFIX"
# The tests draw offscreen. wine hands no QT_ variable of the host's to a Windows program,
# so it goes into the prefix's own environment. Qt's offscreen platform on Windows knows no
# font but those of QT_QPA_FONTDIR: Windows' own.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f </dev/null >/dev/null
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f </dev/null >/dev/null

# --- build, test, package -----------------------------------------------------------------
# One time for everything in the downloads (and strip's time stamp in the executables), so two
# builds of a commit give the same bytes: the commit's, unless SOURCE_DATE_EPOCH says.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || stat -c %Y CHANGELOG.md)
fi
export SOURCE_DATE_EPOCH
# The bash completion is written at build time by a program of the build, so wine runs it.
qt_dll_path="Z:$qt/bin"
gcc_dll_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dll_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$qt_dll_path;Z:$gcc_dll_dir;Z:$pthread_dll_dir"

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DTARNWICK_WINDOWS_SYSTEM_DIR="$WINEPREFIX/drive_c/windows/system32" \
    -DTARNWICK_SIGN_CERT="${TARNWICK_SIGN_CERT:-}" -DTARNWICK_SIGN_KEY="${TARNWICK_SIGN_KEY:-}" \
    -DTARNWICK_SIGN_TIMESTAMP_URL="${TARNWICK_SIGN_TIMESTAMP_URL:-}"
cmake --build "$out" --parallel "$jobs"
(cd "$out" && ctest --output-on-failure --parallel "$jobs" </dev/null)
rm -f "$out"/tarnwick-*-windows-x64.zip "$out"/tarnwick-*-windows-x64-setup.exe
(cd "$out" && cpack -C Release)

# --- the downloads, as a player meets them ------------------------------------------------
unset WINEPATH
linux_cli=${TARNWICK_LINUX_BUILD:-$root/build}/cli/tarnwick-cli
if [ ! -x "$linux_cli" ]; then
    source scripts/setup.sh
    # setup.sh makes the window program alone where test.sh has not built everything.
    cmake --build build --parallel "$(nproc)" --target tarnwick-cli
    linux_cli=$root/build/cli/tarnwick-cli
fi
bash packaging/check-windows.sh "$out" "$linux_cli"
ls -l "$out"/tarnwick-*-windows-x64.zip "$out"/tarnwick-*-windows-x64-setup.exe
