#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows downloads as a player meets them, in a fresh wine prefix where nothing
# else is installed:
#   - packed again, the ZIP and the installer are the same bytes; the executables carry their
#     manifest and no link time; when the build signs, every signature verifies;
#   - the ZIP, unpacked, runs tarnwick-cli.exe, which gives the Linux build's exact bytes,
#     output and exit status for show, show --json, set (--out, --in-place, --edits) and diff,
#     on a path of over 300 characters too, and into a closed pipe; 100 pairs of concurrent
#     set --in-place lose no edit reported saved;
#   - in cmd.exe (in tmux, typed), code pages 437 and 850 show the names right, and
#     "tarnwick --version" prints before the prompt with %ERRORLEVEL% its status;
#   - tarnwick.exe, started in an empty folder with a save from another, saves beside it,
#     replaces it with Ctrl+S, Return, Alt+Y, and leaves no file behind and nothing in the
#     registry;
#   - the installer installs silently (/S) with a Start-menu entry and an uninstaller listed
#     under installed programs; started as that entry starts it, the program replaces a save
#     from another folder with Ctrl+S, Return, Alt+Y and leaves nothing in its folder or the
#     one it started in; the uninstaller, silent too, leaves no file, folder or key of ours.
# Usage: check-windows.sh BUILD_WINDOWS LINUX_TARNWICK_CLI [SCREENSHOT.png]
# Needs wine, a display (DISPLAY), unzip, xdotool, tmux, osslsigncode (when signed), the
# MinGW objdump and, for the screenshot, ImageMagick.
set -euo pipefail
build=$(realpath "$1")
linux_cli=$(realpath "$2")
screenshot=${3:-}
zip=$(ls "$build"/tarnwick-*-windows-x64.zip)
setup=$(ls "$build"/tarnwick-*-windows-x64-setup.exe)
version=$(basename "$zip" -windows-x64.zip)
version=${version#tarnwick-}
title="Tarnwick $version"

work=$build/check
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
trap 'wineserver -k 2>/dev/null || true' EXIT
fail() {
    echo "check-windows: $*" >&2
    exit 1
}
wineboot -i </dev/null
wineserver -w
bash "$(dirname "$0")/wine-fonts.sh" "$WINEPREFIX"
# No window manager runs on the test display: wine draws the title bars itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null

unzip -q "$zip" -d "$work"
program=$work/${version:+tarnwick-$version-windows-x64}
[ -f "$program/tarnwick-cli.exe" ] || fail "no tarnwick-cli.exe at the top of $(basename "$zip")"
wine "$program/tarnwick-cli.exe" --version </dev/null >"$work/version.txt"
grep -qx "tarnwick-cli $version" <(tr -d '\r' <"$work/version.txt") ||
    fail "tarnwick-cli.exe --version printed: $(cat "$work/version.txt")"
echo "ZIP: tarnwick-cli.exe --version runs in a fresh prefix"

# --- the command line against the Linux build ---------------------------------------------
saves=$work/saves
mkdir -p "$saves"
head -c 5982968 /dev/zero >"$saves/zero.bin"
tr '\0' '\377' <"$saves/zero.bin" >"$saves/ff.bin"
# Digits and line ends: every field holds some large, uneven value.
(seq 1 2000000 || true) | head -c 5982968 >"$saves/digits.bin"
cat >"$saves/edits.json" <<'EOF'
{"amounts": {"Gold": 777, "Snack (M)": 12}, "language": {"value": 1},
 "fighters": {"Mario": {"flag": 1}}}
EOF

# Runs one case in folder $1 with tarnwick-cli as $2...; the case's name is $case.
run_case() {
    local folder=$1
    shift
    local status=0
    (cd "$folder" && "$@" </dev/null >"$case.out" 2>"$case.err") || status=$?
    echo "$status" >"$folder/$case.status"
}

for side in linux windows; do
    folder=$work/$side
    cp -r "$saves" "$folder"
    if [ $side = linux ]; then
        cli=("$linux_cli")
    else
        cli=(wine "$program/tarnwick-cli.exe")
    fi
    for save in zero ff digits; do
        case=show-$save run_case "$folder" "${cli[@]}" show $save.bin
        case=json-$save run_case "$folder" "${cli[@]}" show --json $save.bin
        case=out-$save run_case "$folder" "${cli[@]}" set $save.bin --out out-$save.bin \
            Gold=1234567 SP=42 Language=English Hammers=99 "Snack (L)=999" \
            --unlock-fighters --unlock-milestones --unlock-mii-clothes
        cp "$folder/$save.bin" "$folder/inplace-$save.bin"
        case=inplace-$save run_case "$folder" "${cli[@]}" set inplace-$save.bin --in-place \
            Tickets=7 pokemon-trainer=unlocked
        case=edits-$save run_case "$folder" "${cli[@]}" set $save.bin --out edits-$save.bin \
            --edits edits.json SP=5
        case=refused-$save run_case "$folder" "${cli[@]}" set $save.bin --out refused.bin \
            Gold=10000000
        case=diff-$save run_case "$folder" "${cli[@]}" diff $save.bin out-$save.bin
        case=diffjson-$save run_case "$folder" "${cli[@]}" diff --json $save.bin edits-$save.bin
    done
    case=missing run_case "$folder" "${cli[@]}" show nothing.bin
    case=usage run_case "$folder" "${cli[@]}" shout zero.bin
done
# A file that cannot be opened is refused with the system's own words, which differ.
sed -i 's/\(Could not open the file:\).*/\1 (the system'"'"'s reason)/' "$work"/{linux,windows}/*.err
if ! diff -r "$work/linux" "$work/windows"; then
    fail "tarnwick-cli.exe differs from the Linux build (above)"
fi
for save in zero ff digits; do
    cmp -s "$work/linux/$save.bin" "$work/linux/out-$save.bin" &&
        fail "set --out left $save.bin as it was: the comparison shows nothing"
done
echo "CLI: $(ls "$work/windows" | grep -c '\.status$') cases give the Linux build's bytes, output and status"

# In the player's language: wine gives a Windows program the locale of LANG, which the C
# library must know; the translations are inside the executables, the JSON stays as it is.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && [ "$(id -u)" -eq 0 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    # LC_ALL too: the build may have set it to C.UTF-8, which would win over LANG.
    in_german=(env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
    german=$("${in_german[@]}" wine "$program/tarnwick-cli.exe" show </dev/null 2>&1 | tr -d '\r' || true)
    [ "$german" = "tarnwick-cli: show braucht eine FILE
tarnwick-cli: Hilfe mit „tarnwick-cli --help“" ] ||
        fail "tarnwick-cli.exe under a German locale did not speak German: $german"
    (cd "$work/windows" &&
        "${in_german[@]}" wine "$program/tarnwick-cli.exe" show --json digits.bin </dev/null) \
        >"$work/german.json"
    cmp -s "$work/german.json" "$work/windows/json-digits.out" ||
        fail "show --json under a German locale differs from the English one"
    echo "CLI: German under a German locale, its JSON unchanged"
    # The downloads without tarnwick.exe: tarnwick.com's refusal in the same language.
    cp -r "$program" "$work/alone"
    rm "$work/alone/tarnwick.exe"
    for expected in "C.UTF-8:tarnwick: cannot start tarnwick.exe" \
        "de_DE.UTF-8:tarnwick: tarnwick.exe kann nicht gestartet werden"; do
        status=0
        (cd "$work/alone" && env LC_ALL="${expected%%:*}" LANG="${expected%%:*}" \
            wine ./tarnwick.com --version </dev/null >/dev/null 2>"$work/alone.err") || status=$?
        said=$(tr -d '\r' <"$work/alone.err")
        [ "$status" = 1 ] && [ "$said" = "${expected#*:}" ] ||
            fail "tarnwick.com alone under ${expected%%:*} said \"$said\" ($status), not \"${expected#*:}\""
    done
    echo "Launcher: its refusal in English and German as the programs choose the language"
else
    echo "CLI: no de_DE.UTF-8 locale to run under (localedef needs root); language not checked"
fi

# --- the same bytes again, and the signatures ----------------------------------------------
# Packed again from the same build, signed or not, both downloads must be the same bytes.
(cd "$build" && cpack -C Release -B "$work/again" >/dev/null)
for download in "$zip" "$setup"; do
    cmp -s "$download" "$work/again/$(basename "$download")" ||
        fail "packing the same build again gave another $(basename "$download")"
done
rm -rf "$work/again"
echo "Reproducible: packing the same build again gives the same ZIP and installer"
certificate=$(sed -n 's/^TARNWICK_SIGN_CERT:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ -n "$certificate" ]; then
    for signed in "$program/tarnwick.exe" "$program/tarnwick-cli.exe" "$program/tarnwick.com" \
        "$setup"; do
        osslsigncode verify -CAfile "$certificate" -in "$signed" >"$work/verify.txt" 2>&1 ||
            fail "$(basename "$signed") is not signed as it should be: $(cat "$work/verify.txt")"
    done
    echo "Signed: both programs, tarnwick.com and the installer verify against $(basename "$certificate")"
fi

# CMake's installer script asks before it removes an older version, and says when that failed,
# in English; the installer asks and says it in its own language.
if grep -Fq -e 'is already installed.' -e '"Uninstall failed."' \
    "$build"/_CPack_Packages/*/NSIS/project.nsi; then
    fail "the installer says CMake's English words before removing an older version"
fi

# The setup (and later the uninstaller it writes) says what it is in its Properties, and its
# manifest asks for no stretching at 125% and above.
version_value() { # FILE KEY: a value of the version resource's strings
    strings -el "$1" | grep -A1 -x "$2" | sed -n 2p
}
check_version_resource() { # FILE
    [ "$(version_value "$1" ProductVersion)" = "$version" ] &&
        [ "$(version_value "$1" ProductName)" = Tarnwick ] &&
        [ "$(version_value "$1" CompanyName)" = "The Tarnwick Team" ] &&
        [ -n "$(version_value "$1" LegalCopyright)" ] ||
        fail "$(basename "$1") carries no version resource with Tarnwick $version and its maker"
}
check_version_resource "$setup"
grep -aEq '<dpiAware[^>]*>true</dpiAware>' "$setup" || fail "the setup's manifest declares no DPI awareness"
# The finish page starts the program through Explorer, as the user, not elevated.
grep -Fq 'explorer.exe" "$INSTDIR\tarnwick.exe"' "$build"/_CPack_Packages/*/NSIS/project.nsi ||
    fail "the finish page starts tarnwick.exe from the elevated installer"
echo "Setup: a version resource of Tarnwick $version, DPI aware, the program started through Explorer"

# --- what the executables carry ------------------------------------------------------------
for exe in tarnwick.exe tarnwick-cli.exe tarnwick.com; do
    [ -f "$program/$exe" ] || fail "no $exe at the top of $(basename "$zip")"
    grep -qa 'longPathAware' "$program/$exe" || fail "$exe carries no application manifest"
    # No build time in the header, so that two builds of a commit give the same bytes.
    stamp=$(TZ=UTC x86_64-w64-mingw32-objdump -p "$program/$exe" | sed -n 's/^Time\/Date[[:space:]]*//p')
    [ "$stamp" = "$(TZ=UTC date -d "@${SOURCE_DATE_EPOCH:-0}" '+%a %b %e %H:%M:%S %Y')" ] ||
        [ "$stamp" = "Thu Jan  1 00:00:00 1970" ] || fail "$exe carries a build time: $stamp"
done
echo "Executables: each carries its manifest and no link time"

# --- two saves of one file at once ---------------------------------------------------------
# Pairs of set --in-place on one file, each pair at once; four pairs at a time. An edit that
# was reported as saved must be in the file.
pairs=$work/pairs
mkdir -p "$pairs"
value_of() { # FIELD FILE
    "$linux_cli" show "$2" | awk -v field="$1" '$1 == field { print $2 }'
}
lost=0
refused=0
missing=0
for batch in $(seq 0 24); do
    jobs_started=()
    for slot in 0 1 2 3; do
        n=$((batch * 4 + slot + 1))
        cp "$saves/zero.bin" "$pairs/$n.bin"
        (cd "$pairs" && wine "$program/tarnwick-cli.exe" set $n.bin --in-place Gold=$n \
             </dev/null >/dev/null 2>"$n.gold.err"; echo $? >"$n.gold") &
        (cd "$pairs" && wine "$program/tarnwick-cli.exe" set $n.bin --in-place SP=$n \
             </dev/null >/dev/null 2>"$n.sp.err"; echo $? >"$n.sp") &
    done
    wait
    for slot in 0 1 2 3; do
        n=$((batch * 4 + slot + 1))
        for field in Gold SP; do
            lower=$(tr '[:upper:]' '[:lower:]' <<<"$field")
            # A save that met the other's replace and said the file was missing is no
            # refusal: the file was there all along.
            if [ ! -s "$pairs/$n.$lower" ] || grep -qi 'not found' "$pairs/$n.$lower.err"; then
                missing=$((missing + 1))
            elif [ "$(cat "$pairs/$n.$lower")" = 0 ]; then
                [ "$(value_of "$field" "$pairs/$n.bin")" = "$n" ] || lost=$((lost + 1))
            else
                refused=$((refused + 1))
            fi
        done
    done
done
[ "$lost" = 0 ] || fail "$lost of 200 concurrent set --in-place said they saved, and their edit is gone"
[ "$missing" = 0 ] ||
    fail "$missing of 200 concurrent set --in-place said the file was missing, or gave no status: $(cat "$pairs"/*.err | grep -i 'not found' | head -n1)"
echo "Lock: 100 concurrent pairs of set --in-place, 0 edits lost that were reported saved, 0 \"not found\" ($refused refused)"

# --- a path longer than 260 characters -----------------------------------------------------
deep=$work/long
while [ ${#deep} -lt 320 ]; do
    deep=$deep/$(printf 'folder-%.0s' 1 2 3 4 5)
done
mkdir -p "$deep"
cp "$saves/digits.bin" "$deep/system_data.bin"
windows_deep="Z:$(tr / '\\' <<<"$deep")"
(cd "$work" && wine "$program/tarnwick-cli.exe" show "$windows_deep\\system_data.bin" </dev/null \
    >"$work/long-show.txt") || fail "show of a path of ${#windows_deep} characters failed"
"$linux_cli" show "$deep/system_data.bin" | cmp -s - <(tr -d '\r' <"$work/long-show.txt") ||
    fail "show of a long path differs from the Linux build's"
(cd "$work" && wine "$program/tarnwick-cli.exe" set "$windows_deep\\system_data.bin" --in-place \
    Gold=4321 </dev/null) || fail "set --in-place on a long path failed"
(cd "$work" && wine "$program/tarnwick-cli.exe" set "$windows_deep\\system_data.bin" \
    --out "$windows_deep\\out.bin" SP=99 </dev/null) || fail "set --out to a long path failed"
[ "$(value_of Gold "$deep/system_data.bin")" = 4321 ] && [ "$(value_of SP "$deep/out.bin")" = 99 ] ||
    fail "the edits on a long path did not land"
[ "$(ls "$deep")" = "$(printf 'out.bin\nsystem_data.bin')" ] || fail "a long path's save left: $(ls "$deep")"
echo "Long paths: show, set --in-place and --out work at ${#windows_deep} characters"

# --- a closed pipe -------------------------------------------------------------------------
# Its reader gone before the program writes: as the Linux build ends where SIGPIPE is ignored.
closed_pipe() {
    local fifo=$work/fifo status=0
    rm -f "$fifo"
    mkfifo "$fifo"
    exec 5<>"$fifo" 6>"$fifo"
    exec 5<&-
    (trap '' PIPE; cd "$saves" && exec "$@" show zero.bin </dev/null >&6 2>"$work/pipe.err") ||
        status=$?
    exec 6>&-
    rm -f "$fifo"
    echo "$status $(tr -d '\r' <"$work/pipe.err")"
}
linux_pipe=$(closed_pipe "$linux_cli")
windows_pipe=$(closed_pipe wine "$program/tarnwick-cli.exe")
[ "$linux_pipe" = "$windows_pipe" ] ||
    fail "a closed pipe: Linux \"$linux_pipe\", Windows \"$windows_pipe\""
echo "Closed pipe: $windows_pipe, as on Linux"

# --- the Command Prompt ---------------------------------------------------------------------
# cmd.exe in a terminal of its own, typed into as a player types; wine shows its console there.
# Wide, so that no prompt and command wraps: wine breaks a long line in two.
console=tarnwick-check-$$
tmux -L "$console" -f /dev/null new-session -d -x 220 -y 200 -c "$program" "wine cmd"
trap 'tmux -L "$console" kill-server 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
# The console's whole text, without the blanks that end its lines.
screen() {
    tmux -L "$console" capture-pane -p -J -S - | sed 's/[[:space:]]*$//'
}
# Types a command once cmd.exe shows its prompt: what is typed before it may be lost.
type_line() {
    for _ in $(seq 240); do
        screen | grep -v '^$' | tail -n 1 | grep -q '>$' && break
        sleep 0.25
    done
    tmux -L "$console" send-keys -l "$1"
    tmux -L "$console" send-keys Enter
    sleep 0.5
}
# Types `echo` of a mark that only a command's output spells out whole, and waits for it.
wait_mark() {
    type_line "echo mark-%ERRORLEVEL%-$1"
    for _ in $(seq 240); do
        screen | grep -q "^mark-[0-9]*-$1\$" && return 0
        sleep 0.25
    done
    fail "cmd.exe did not come back from \"$1\": $(screen | tail -n 20)"
}
cp "$saves/zero.bin" "$program/zero.bin"
for codepage in 437 850; do
    type_line cls
    type_line "chcp $codepage"
    type_line "tarnwick-cli.exe --help"
    type_line "tarnwick-cli.exe show zero.bin"
    wait_mark "cp$codepage"
    # The names as the Linux terminal shows them, and none of a code page's stand-ins.
    text=$(screen)
    for name in Français Español 日本語 简体中文 繁體中文 한국어 "Pokémon Trainer"; do
        grep -qF -- "$name" <<<"$text" ||
            fail "code page $codepage: tarnwick-cli.exe did not show \"$name\": $(tail -n 30 <<<"$text")"
    done
    grep -qF '├' <<<"$text" && fail "code page $codepage: tarnwick-cli.exe printed bytes as characters"
done
echo "Console: tarnwick-cli.exe shows the language names and \"Pokémon Trainer\" right in code pages 437 and 850"
type_line cls
type_line "tarnwick --version"
type_line 'echo status-%ERRORLEVEL%-version'
type_line "tarnwick --bogus"
type_line 'echo status-%ERRORLEVEL%-bogus'
wait_mark launcher
text=$(screen)
version_at=$(grep -nx "tarnwick $version" <<<"$text" | head -n1 | cut -d: -f1 || true)
prompt_at=$(grep -n '>echo status-%ERRORLEVEL%-version$' <<<"$text" | head -n1 | cut -d: -f1 || true)
[ -n "$version_at" ] && [ -n "$prompt_at" ] && [ "$version_at" -lt "$prompt_at" ] ||
    fail "\"tarnwick --version\" did not print before the prompt came back: $text"
grep -qx 'status-0-version' <<<"$text" && grep -qx 'status-2-bogus' <<<"$text" ||
    fail "%ERRORLEVEL% is not tarnwick's status: $text"
type_line exit
rm "$program/zero.bin"
echo "Console: \"tarnwick --version\" prints before the prompt, and %ERRORLEVEL% is its status"

# --- the window ---------------------------------------------------------------------------
# Waits up to $2 seconds for a window whose whole title is $1 and prints its id.
wait_window() {
    local id
    for _ in $(seq $((${2} * 4))); do
        if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) &&
            [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}
# In window $1, Ctrl+S, Return (the name proposed) and Alt+Y (yes, replace it): true when the
# file $2 was replaced.
replace_with_ctrl_s() {
    local before dialog
    before=$(stat -c %i "$2")
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+s
    dialog=$(wait_window "Save File" 30) || fail "Ctrl+S opened no \"Save File\" dialog"
    xdotool windowfocus --sync "$dialog"
    sleep 1
    xdotool key Return
    sleep 2
    xdotool key alt+y
    for _ in $(seq 120); do
        [ "$(stat -c %i "$2")" != "$before" ] && return 0
        sleep 0.25
    done
    return 1
}
# Ctrl+Q in window $1: true when the program of process $2 ends.
quit_with_ctrl_q() {
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+q
    for _ in $(seq 120); do
        kill -0 "$2" 2>/dev/null || return 0
        sleep 0.25
    done
    return 1
}
# Started from one folder with a save from another, as from a shortcut: the save dialog opens
# beside the save, and the window keeps no settings (nothing of the toolkit's in the registry).
mkdir -p "$work/start" "$work/Saves"
cp "$saves/digits.bin" "$work/Saves/system_data.bin"
ls -R "$program" >"$work/program-before.txt"
grep -qi 'QtProject' "$WINEPREFIX/user.reg" && fail "the fresh prefix already holds QtProject"
(cd "$work/start" && exec wine "$program/tarnwick.exe" 'Z:'"$(tr / '\\' <<<"$work/Saves/system_data.bin")" \
     </dev/null >/dev/null 2>&1) &
gui=$!
window=$(wait_window "$title" 90) || fail "tarnwick.exe showed no window titled \"$title\""
sleep 2
for refusal in Error "Not valid"; do
    wait_window "$refusal" 0 >/dev/null && fail "tarnwick.exe refused the save (\"$refusal\")"
done
if [ -n "$screenshot" ]; then
    import -window root "$screenshot"
    echo "Screenshot: $screenshot"
fi
# Without a window manager, focus is given directly.
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
dialog=$(wait_window "Save File" 30) || fail "Ctrl+S opened no \"Save File\" dialog"
xdotool windowfocus --sync "$dialog"
xdotool key End shift+Home
xdotool type --delay 20 'saved.bin'
xdotool key Return
for _ in $(seq 120); do
    [ -f "$work/Saves/saved.bin" ] && ! wait_window "Save File" 0 >/dev/null && break
    sleep 0.25
done
[ -f "$work/Saves/saved.bin" ] || fail "the window's save wrote no saved.bin beside the save"
cmp "$work/Saves/system_data.bin" "$work/Saves/saved.bin" || fail "the window's save is not byte-exact"
# Ctrl+S, Return, Alt+Y: the save proposed in its own folder, and replaced.
replace_with_ctrl_s "$window" "$work/Saves/system_data.bin" ||
    fail "Ctrl+S, Return, Alt+Y did not replace the save that was opened"
cmp "$work/Saves/system_data.bin" "$work/Saves/saved.bin" || fail "the replaced save is not byte-exact"
quit_with_ctrl_q "$window" "$gui" || fail "Ctrl+Q did not end tarnwick.exe"
wineserver -w
[ -z "$(ls -A "$work/start")" ] || fail "the window left in its starting folder: $(ls -A "$work/start")"
ls -R "$program" | diff "$work/program-before.txt" - || fail "the window left the above in its own folder"
grep -i 'QtProject' "$WINEPREFIX/user.reg" && fail "the window's dialogs wrote the registry (above)"
echo "Window: \"$title\" saved beside the save opened, replaced it with Ctrl+S, Return, Alt+Y, and left no settings"

# --- the installer ------------------------------------------------------------------------
# Every file and folder, and every registry key named for us or for the toolkit's settings.
snapshot() {
    (cd "$WINEPREFIX" && find drive_c -path '*/Temp' -prune -o -print | sort
     grep -ih '^\[.*\(tarnwick\|qtproject\)' ./*.reg | sed 's/\] [0-9]*$/]/' | sort || true)
}
# The user's Documents a folder of the prefix's own, as on Windows (wine links it to $HOME).
documents="$WINEPREFIX/drive_c/users/$(whoami)/Documents"
[ -L "$documents" ] && rm "$documents"
mkdir -p "$documents"
snapshot >"$work/before.txt"
wine "$setup" /S </dev/null
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Tarnwick"
[ -f "$installed/tarnwick.exe" ] && [ -f "$installed/tarnwick-cli.exe" ] ||
    fail "/S installed no tarnwick.exe in Program Files/Tarnwick"
shortcut=$(find "$WINEPREFIX/drive_c" -ipath '*/Programs/Tarnwick/Tarnwick.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu entry Tarnwick in a folder \"Tarnwick\""
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick' \
    /v DisplayVersion </dev/null >"$work/uninstall.txt" 2>&1 || fail "no uninstaller under installed programs"
tr -d '\r' <"$work/uninstall.txt" | grep -Eq "DisplayVersion[[:space:]]+REG_SZ[[:space:]]+$version\$" ||
    fail "installed programs show another version than $version: $(cat "$work/uninstall.txt")"
wine "$installed/tarnwick-cli.exe" --version </dev/null | tr -d '\r' | grep -qx "tarnwick-cli $version" ||
    fail "the installed tarnwick-cli.exe does not run"
# The uninstall key's values of the types Windows reads, and the size Settings shows.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick'
for value in NoModify NoRepair EstimatedSize; do
    wine reg query "$uninstall_key" /v $value </dev/null 2>&1 | tr -d '\r' >"$work/value.txt"
    grep -Eq "^[[:space:]]+$value[[:space:]]+REG_DWORD[[:space:]]+0x[0-9a-f]+\$" "$work/value.txt" ||
        fail "the uninstall key's $value is no DWORD: $(cat "$work/value.txt")"
done
grep -Eq 'NoModify.*0x1$' < <(wine reg query "$uninstall_key" /v NoModify </dev/null | tr -d '\r') ||
    fail "the uninstall key's NoModify is not 1"
size=$(wine reg query "$uninstall_key" /v EstimatedSize </dev/null | tr -d '\r' |
       sed -n 's/.*REG_DWORD[[:space:]]*//p')
actual=$(du -sk "$installed" | cut -f1)
[ $((size)) -gt $((actual / 2)) ] && [ $((size)) -lt $((actual * 2)) ] ||
    fail "EstimatedSize says $((size)) KiB, the program's folder holds $actual KiB"
[ -z "$(find "$WINEPREFIX/drive_c" -ipath '*/Programs/Tarnwick/Uninstall.lnk')" ] ||
    fail "the Start menu has an Uninstall entry"
check_version_resource "$installed/Uninstall.exe"
if [ -n "$certificate" ]; then
    osslsigncode verify -CAfile "$certificate" -in "$installed/Uninstall.exe" >"$work/verify.txt" 2>&1 ||
        fail "the installed Uninstall.exe is not signed: $(cat "$work/verify.txt")"
fi
echo "Uninstall key: NoModify, NoRepair and EstimatedSize ($((size)) KiB) as DWORDs; no Uninstall entry in the Start menu; Uninstall.exe with its version${certificate:+ and signed}"

# An upgrade: silent, the older version replaced; answered Yes and then cancelled on the
# first page, the older version left working.
ls -R "$installed" >"$work/installed-files.txt"
wine "$setup" /S </dev/null
wineserver -w
ls -R "$installed" | diff "$work/installed-files.txt" - || fail "a silent upgrade left another set of files"
wine "$setup" </dev/null >/dev/null 2>&1 &
upgrade=$!
setup_title="Tarnwick $version Setup"
question=$(wait_window "$setup_title" 60) || fail "the setup asked nothing about the installed version"
xdotool windowfocus --sync "$question"
xdotool key y
wizard=
for _ in $(seq 120); do
    wizard=$(xdotool search --onlyvisible --name "^$setup_title\$" 2>/dev/null | grep -vx "$question" | head -n1) &&
        [ -n "$wizard" ] && break
    sleep 0.25
done
[ -n "$wizard" ] || fail "after Yes, the setup showed no first page"
sleep 1
xdotool windowfocus --sync "$wizard"
xdotool key Escape
# "Are you sure you want to quit?": yes.
for _ in $(seq 40); do
    kill -0 $upgrade 2>/dev/null || break
    sure=$(xdotool search --onlyvisible --name "^$setup_title\$" 2>/dev/null | grep -vx "$wizard" | head -n1) &&
        [ -n "$sure" ] && { xdotool windowfocus --sync "$sure"; xdotool key y; break; }
    sleep 0.25
done
for _ in $(seq 120); do
    kill -0 $upgrade 2>/dev/null || break
    sleep 0.25
done
kill -0 $upgrade 2>/dev/null && fail "the cancelled setup did not end"
wineserver -w
ls -R "$installed" | diff "$work/installed-files.txt" - ||
    fail "an upgrade answered Yes and then cancelled changed the installed version (above)"
wine "$installed/tarnwick-cli.exe" --version </dev/null | tr -d '\r' | grep -qx "tarnwick-cli $version" ||
    fail "after a cancelled upgrade the installed tarnwick-cli.exe does not run"
echo "Upgrade: silent, it replaces the older version; answered Yes and cancelled, it leaves it working"

# Started as the Start-menu entry starts it: its program, arguments and folder read from the
# shortcut, the folder's variables expanded as the shell expands them. A save opened from
# another folder is replaced with Ctrl+S, Return, Alt+Y, and nothing appears in the program's
# folder or in the one it started in.
mapfile -t link < <(python3 "$(dirname "$0")/shortcut.py" "$shortcut")
[ "${link[0]}" = 'C:\Program Files\Tarnwick\tarnwick.exe' ] ||
    fail "the Start-menu entry starts \"${link[0]}\", not the installed tarnwick.exe"
[ "${link[2]}" = '%USERPROFILE%\Documents' ] ||
    fail "the Start-menu entry starts in \"${link[2]}\", not in the user's Documents"
started_in=$(wine cmd /c echo "${link[2]}" </dev/null | tr -d '\r')
started_in=$(winepath -u "$started_in" 2>/dev/null)
[ -d "$started_in" ] || fail "the Start-menu entry's folder \"${link[2]}\" is no folder here"
mkdir -p "$work/Elsewhere"
cp "$saves/digits.bin" "$work/Elsewhere/system_data.bin"
ls -AR "$started_in" >"$work/started-before.txt"
ls -AR "$installed" >"$work/installed-before.txt"
(cd "$started_in" && exec wine "${link[0]}" ${link[1]} </dev/null >/dev/null 2>&1) &
gui=$!
window=$(wait_window "$title" 90) || fail "the Start-menu entry showed no window titled \"$title\""
xdotool windowfocus --sync "$window"
xdotool key ctrl+o
dialog=$(wait_window "Open File" 30) || fail "Ctrl+O opened no \"Open File\" dialog"
xdotool windowfocus --sync "$dialog"
sleep 1
xdotool key End shift+Home
xdotool type --delay 20 "Z:$(tr / '\\' <<<"$work/Elsewhere/system_data.bin")"
xdotool key Return
for _ in $(seq 120); do
    wait_window "Open File" 0 >/dev/null || break
    sleep 0.25
done
sleep 2
for refusal in Error "Not valid"; do
    wait_window "$refusal" 0 >/dev/null && fail "the installed tarnwick.exe refused the save (\"$refusal\")"
done
replace_with_ctrl_s "$window" "$work/Elsewhere/system_data.bin" ||
    fail "from the Start-menu entry, Ctrl+S, Return, Alt+Y did not replace the save opened"
cmp "$saves/digits.bin" "$work/Elsewhere/system_data.bin" || fail "the replaced save is not byte-exact"
quit_with_ctrl_q "$window" "$gui" || fail "Ctrl+Q did not end the installed tarnwick.exe"
wineserver -w
ls -AR "$started_in" | diff "$work/started-before.txt" - ||
    fail "started from the Start-menu entry, the window left the above in $started_in"
ls -AR "$installed" | diff "$work/installed-before.txt" - ||
    fail "started from the Start-menu entry, the window left the above in the program's folder"
echo "Start menu: the entry starts tarnwick.exe in the user's Documents; a save from another folder replaced with Ctrl+S, Return, Alt+Y, nothing left beside the program or in Documents"
# The uninstaller copies itself away and runs from there, so wait for every process.
wine "$installed/Uninstall.exe" /S </dev/null
wineserver -w
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "the uninstaller left the above behind"
echo "Installer: /S installs with a Start-menu entry in \"Tarnwick\" that starts in Documents and an uninstaller of version $version; /S uninstalls, leaving nothing"
