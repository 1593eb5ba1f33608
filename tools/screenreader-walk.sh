#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the program with a real screen reader and prints what it said after each key.
#
#   bash tools/screenreader-walk.sh [PROGRAM] [DISPLAY_NUMBER]
#
# PROGRAM defaults to build/app/tarnwick, the display to :20. Everything runs in private:
# an Xvfb on that display, a D-Bus session bus of its own, an accessibility bus, Orca with
# speech-dispatcher (espeak-ng), and a settings folder that is thrown away. The walk prints,
# after each key, the texts speech-dispatcher was given. KEEP_WORK=1 keeps the logs,
# with one of the accessibility bus. CHARACTER_MENU_KEYS=1 adds the Character Menu's own keys
# (Home, End, Ctrl+Home, Ctrl+End, Page Up, Page Down, a first letter).
# A key is pressed as a person presses it, its modifiers held a moment before and after; a key
# xdotool could not deliver, a window that did not open or close, a key that got no speech, or
# an expected text missing fails the walk. No web browser is set up, so About's link is refused.
# Needs Xvfb, xdotool, xprop, orca, speech-dispatcher, espeak-ng and at-spi2-core, and
# dbus-monitor for the bus log.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$here/build/app/tarnwick}"
display=":${2:-20}"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

work="$(mktemp -d)"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    if [ -n "${KEEP_WORK:-}" ]; then
        echo "logs kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
export XDG_RUNTIME_DIR="$work/run" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export DISPLAY="$display" LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# -noreset: without it the server resets when its last client leaves, and the reset drops the
# root window's AT_SPI_BUS property, which is how the program finds the accessibility bus.
# A long repeat delay: a key is pressed once, however slow the machine is to let it go.
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp -ardelay 5000 >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS
pids+=("$(cat "$work/bus.pid")")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: && break; sleep 0.1; done
if ! xprop -root AT_SPI_BUS | grep -q unix:; then
    # Older launchers only answer on the session bus; give the program the address itself.
    address="$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')"
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
fi

gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null

# With the logs kept, everything said on the accessibility bus is kept too: the events the
# program sends and the questions the screen reader asks back.
if [ -n "${KEEP_WORK:-}" ]; then
    a11y_address="$(xprop -root AT_SPI_BUS | sed -n 's/.*= "\(.*\)"/\1/p')"
    dbus-monitor --address "$a11y_address" >"$work/a11y-bus.log" 2>&1 &
    pids+=($!)
fi

# Orca: speech on, nothing else it would ask about first.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{
    "general": {"enableSpeech": true, "speechServerFactory": "orca.speechdispatcherfactory",
                "enableBraille": false, "enableBrailleMonitor": false,
                "enableTutorialMessages": false, "firstStart": false,
                "onlySpeakDisplayedText": false, "enableMnemonicSpeaking": false,
                "enablePositionSpeaking": true, "profile": ["Default", "default"],
                "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
    "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {}
}
EOF
# speech-dispatcher with one module of its own: espeak-ng, whose sound goes nowhere (there may
# be no sound card), and a log of every text it was given.
spoken_log="$work/speech-dispatcher-spoken.log"
touch "$spoken_log"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "espeak-ng-logged" "sd_generic" "espeak-ng-logged.conf"
DefaultModule espeak-ng-logged
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/espeak-ng-logged.conf" <<'EOF'
GenericExecuteSynth "echo \'$DATA\' >>SPOKEN_LOG; espeak-ng -q -w /dev/null \'$DATA\'"
GenericCmdDependency "espeak-ng"
GenericLanguage "en" "en-us" "utf-8"
AddVoice "en" "MALE1" "en-us"
EOF
sed -i "s|SPOKEN_LOG|$spoken_log|" "$XDG_CONFIG_HOME/speech-dispatcher/modules/espeak-ng-logged.conf"
speech-dispatcher --spawn --timeout 0 >"$work/speech-dispatcher.out" 2>&1
# It goes into the background by itself; its pid file says which process to stop.
speechd_pid="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
for _ in $(seq 50); do [ -s "$speechd_pid" ] && break; sleep 0.1; done
[ -s "$speechd_pid" ] && pids+=("$(cat "$speechd_pid")")
# Orca refuses to start beside another Orca of the same user, anywhere, and --replace would
# kill those (another walk, or a player's own). So it runs where it sees no other process: a
# process namespace of its own, which needs root or a user namespace. It still talks to this
# walk's buses and display alone.
if [ "$(id -u)" -eq 0 ]; then
    own_processes=(unshare --pid --fork --mount-proc --kill-child)
else
    own_processes=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
fi
"${own_processes[@]}" orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
sleep 6
kill -0 "$orca_pid" 2>/dev/null || { echo "Orca did not start:" >&2; cat "$work/orca.out" >&2; exit 1; }

save="$work/system_data.bin"
truncate -s 5982968 "$save"
# No browser for xdg-open to find: About's links must say they could not be opened.
BROWSER=false QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "$save" >"$work/program.log" 2>&1 &
pids+=($!)
sleep 4
# There is no window manager to give the window the keyboard; the program's own windows take
# it from there.
xdotool search --sync --name "^Tarnwick " windowfocus --sync
sleep 1

# Without a window manager the keyboard stays with a window that has closed; give it to the
# program's newest window still shown, as a window manager would. True if it had to.
refocus() {
    local focused top window
    focused="$(xdotool getwindowfocus 2>/dev/null)" || focused=""
    # Named windows only: a tooltip or a menu is a window of the program's too, with no title.
    top=""
    for window in $(xdotool search --onlyvisible --classname tarnwick 2>/dev/null); do
        [ -n "$(xdotool getwindowname "$window" 2>/dev/null)" ] && top="$window"
    done
    if [ -n "$top" ] && ! xdotool search --onlyvisible --classname tarnwick | grep -qx "$focused"; then
        xdotool windowfocus --sync "$top" 2>/dev/null
        return 0
    fi
    return 1
}

spoken_lines=0
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The program's windows on screen, menus and messages included.
shown_windows() {
    xdotool search --onlyvisible --classname tarnwick 2>/dev/null | sort
}

# Presses one key as a person does: each modifier down, a moment, the key down and up, a
# moment, the modifiers up. xdotool's own "alt+h" sends them all at once, and the Help menu
# does not open. False when xdotool could not deliver it.
send_key() {
    local parts key i command=()
    IFS=+ read -ra parts <<<"$1"
    key="${parts[${#parts[@]} - 1]}"
    for ((i = 0; i < ${#parts[@]} - 1; i++)); do command+=(keydown "${parts[i]}"); done
    ((${#parts[@]} > 1)) && command+=(sleep 0.05)
    command+=(key "$key")
    ((${#parts[@]} > 1)) && command+=(sleep 0.05)
    for ((i = ${#parts[@]} - 2; i >= 0; i--)); do command+=(keyup "${parts[i]}"); done
    # One xdotool for it all: on a busy machine a key held across two of them outlasted the
    # server's repeat delay, and came twice.
    xdotool "${command[@]}"
}

# Presses the keys, waits, and prints the lines speech-dispatcher was given meanwhile. (Orca's
# own debug file is written in blocks, so it is complete only once Orca has quit.)
# WAIT is the pause after each key, in seconds: one, as a player who knows the program goes.
# EXPECT, when set, is text that must be among what was said for this key; QUIET allows the key
# to get no speech at all. A note with
# "(opens)" must show a window that was not there before, one with "(closes)" take one away.
# A key that gets no speech or could not be sent, a missing EXPECT or window, or an Orca that
# has died fails the walk.
press() {
    local note="$1" total said before after key
    shift
    refocus
    before="$(shown_windows)"
    for key in "$@"; do
        send_key "$key" || fail "could not send $key at \"$note\""
        sleep 0.12
    done
    sleep "${WAIT:-1}"
    # A window takes a moment to open, and the reader to read it; the player waits for it too.
    case "$note" in *"(opens)"* | *"(closes)"*) sleep 2 ;; esac
    # And for the reader to finish: on a busy machine speech comes seconds late, and would be
    # put down to the next key.
    for _ in $(seq 16); do
        total="$(wc -l <"$spoken_log")"
        sleep 0.5
        [ "$total" -gt "$spoken_lines" ] && [ "$(wc -l <"$spoken_log")" -eq "$total" ] && break
    done
    after="$(shown_windows)"
    case "$note" in
    *"(opens)"*) if [ -z "$(comm -13 <(echo "$before") <(echo "$after"))" ]; then
        # With Orca between the keyboard and the program, a key pressed is now and then lost
        # on a busy machine (Orca logs its release alone); a person presses it again, once.
        if [ -z "${AGAIN:-}" ]; then
            echo "no window opened at \"$note\"; pressing it again" >&2
            spoken_lines="$(wc -l <"$spoken_log")"
            AGAIN=1 press "$note (again)" "$@"
            return
        fi
        fail "no window opened at \"$note\""
    fi ;;
    *"(closes)"*) [ -n "$(comm -23 <(echo "$before") <(echo "$after"))" ] ||
        fail "no window closed at \"$note\"" ;;
    esac
    # A window manager gives the keyboard back as soon as the key has closed a window, and what
    # the screen reader says of that belongs to this key, not to the next one, which would
    # otherwise reach the window while the reader still takes in its activation.
    refocus && sleep 1
    total="$(wc -l <"$spoken_log")"
    said="$(sed -n "$((spoken_lines + 1)),${total}p" "$spoken_log" | sed 's/ *$//' | paste -sd '|')"
    printf '%-40s | %s\n' "$note" "$said"
    spoken_lines="$total"
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "FAIL: Orca died at \"$note\"" >&2
        exit 1
    fi
    if [ -z "$said" ]; then
        [ -n "${QUIET:-}" ] || fail "nothing said at \"$note\""
    # Orca hands a sentence over in pieces, cut after a full stop ("Smash Bros.| Powered").
    elif [ -n "${EXPECT:-}" ] && ! grep -qiF -- "$EXPECT" <<<"${said//|/}"; then
        fail "\"$EXPECT\" not said at \"$note\""
    fi
}
# Types text into the focused field, one key a second, each key checked as press checks it.
type_keys() {
    local text="$1" i
    for ((i = 0; i < ${#text}; i++)); do
        press "type ${text:i:1}" "${text:i:1}"
    done
}

spoken_lines="$(wc -l <"$spoken_log")"
printf "%-40s | %s\n" key spoken
# On start, the tab bar has the focus; the tab itself is what is said.
for _ in $(seq 20); do grep -qF "General page tab" "$spoken_log" && break; sleep 0.5; done
sleep 1
spoken_lines="$(wc -l <"$spoken_log")"
if ! grep -qF "General page tab" "$spoken_log"; then
    echo "FAIL: the start did not say the General tab" >&2
    failures=$((failures + 1))
fi
EXPECT="Items page tab" press "Right (the Items tab)" Right
EXPECT="General page tab" press "Left (the General tab)" Left
press "Tab (from the tab bar)" Tab
EXPECT="General page tab" press "Shift+Tab (back to the tab bar)" shift+Tab
press "Tab" Tab
press "Ctrl+Tab (to Items)" ctrl+Tab
press "Ctrl+Shift+Tab (back to General)" ctrl+shift+Tab
press "Space on Language (opens)" space
press "Down" Down
press "Escape (closes)" Escape
press "Tab (Gold)" Tab
press "Tab (SP)" Tab
press "Tab (Hammers)" Tab
EXPECT="Hammers" press "Space on Hammers (opens)" space
# Selecting all changes nothing a reader tells, and Orca echoes Ctrl only now and then.
QUIET=1 press "Ctrl+A" ctrl+a
EXPECT="Only digits" press "type -, refused" minus
type_keys 15
EXPECT="99 is the most" press "type 0, past the maximum" 0
press "Escape (closes, nothing written)" Escape
press "Ctrl+Tab (Items)" ctrl+Tab
press "Ctrl+Tab (Characters)" ctrl+Tab
press "Space on Character Menu (opens)" space
EXPECT="Lock all characters" press "Shift+Tab (Lock all)" shift+Tab
EXPECT="Unlock all characters" press "Shift+Tab (Unlock all)" shift+Tab
for i in $(seq 5); do
    EXPECT="Unlocked all characters" press "Unlock all ($i): Space" space
    press "Return on the message" Return
    EXPECT="Lock all characters" press "Tab (Lock all)" Tab
    EXPECT="Locked all characters" press "Lock all ($i): Space" space
    press "Return on the message" Return
    EXPECT="Unlock all characters" press "Shift+Tab (Unlock all)" shift+Tab
done
press "Tab (Lock all)" Tab
EXPECT="locked" press "Tab (the first tile, locked)" Tab
if [ -n "${CHARACTER_MENU_KEYS:-}" ]; then
    # Nine tiles a row, Mario first and Incineroar last.
    EXPECT="Pikachu" press "End (the row's last)" End
    EXPECT="Mario" press "Home (the row's first)" Home
    press "Up on Mario (an edge)" Up
    press "Left on Mario (an edge)" Left
    press "Page Down" Next
    press "Page Up" Prior
    EXPECT="Incineroar" press "Ctrl+End (the last fighter)" ctrl+End
    press "Right on Incineroar (an edge)" Right
    EXPECT="Mario" press "Ctrl+Home (the first fighter)" ctrl+Home
    EXPECT="Ice Climbers" press "I (the next beginning with I)" i
    EXPECT="Mario" press "Ctrl+Home (the first fighter)" ctrl+Home
fi
EXPECT="unlocked!" press "Space on it" space
press "Return on the message" Return
press "Escape (closes)" Escape
press "Ctrl+Tab (Stats)" ctrl+Tab
EXPECT="Power-On Count, 0" press "Space on Combined (opens)" space
type_keys 50
EXPECT="Power-On Count, 500" press "type 0, Return" 0 Return
EXPECT="Smash Bros. Powered Time Count, 0" press "Down" Down
type_keys 100000000
EXPECT="999999999 is the most" press "type 0, past the limit" 0
press "Return" Return
press "Shift+Tab (Cancel)" shift+Tab
EXPECT="Save Changes" press "Shift+Tab (Save Changes)" shift+Tab
EXPECT="One or more values are too high!" press "Space on Save Changes" space
EXPECT="Smash Bros. Powered Time Count, 1000000000" press "Return on the message (closes)" Return
press "Escape (closes)" Escape
press "Alt+H (Help) (opens)" alt+h
EXPECT="How To Use" press "H (How to use) (opens)" h
press "Escape (closes)" Escape
press "Alt+H (Help) (opens)" alt+h
EXPECT="About" press "A (About) (opens)" a
EXPECT="Special Thanks: all Tarnwick contributors link" press "Tab (a link)" Tab
EXPECT="Report a problem link" press "Tab (a link)" Tab
EXPECT="Created by: The Tarnwick Team link" press "Tab (a link)" Tab
# xdg-open tries every browser it knows of before it gives up: seconds on a busy machine.
EXPECT="No web browser could be started" WAIT=8 press "Return on it, no browser (opens)" Return
EXPECT="Created by: The Tarnwick Team link" press "Return on the message (closes)" Return
press "Escape (closes)" Escape
EXPECT="Save File" WAIT=3 press "Ctrl+S (opens)" ctrl+s
EXPECT="replace it" WAIT=3 press "Return (save)" Return
EXPECT="Yes push button" press "Shift+Tab (Yes)" shift+Tab
press "Space on Yes (closes)" space
if [ -n "${KEEP_LOG:-}" ]; then
    cp "$work/orca.log" "$KEEP_LOG"
fi
if ((failures)); then
    echo "$failures key(s) failed" >&2
    exit 1
fi
