#!/usr/bin/env bash
# Without a display the game still answers its command line; where it cannot open its window it says why
# in one line and exits with a failure, not a crash. A display named on the command line is a display: the
# game opens its window there with DISPLAY unset.
# Usage: check-no-display.sh path/to/selvarin version
set -uo pipefail
game=$1
version=$2
failures=0
session_tests=$(cd "$(dirname "$0")/../session" && pwd)
errors=$(mktemp)
server_pid= game_pid=
# Whatever this script started is ended by its PID, also when it fails half-way.
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
    wait 2>/dev/null
    rm -f "$errors"
}
trap cleanup EXIT

# Each case: a name, the exit status, what standard output must be, how many lines standard error must
# have and what they must be (bash patterns over the whole text), the environment the game starts with on
# top of an emptied display setting (words of VAR=value), then the arguments.
check() {
    local name=$1 want_status=$2 want_out=$3 want_lines=$4 want_err=$5 environment=$6
    shift 6
    local out err status lines
    local -a variables
    read -r -a variables <<<"$environment"
    # Bounded, so that a display that does answer after all fails the case instead of hanging the test.
    out=$(timeout -k 5 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${variables[@]}" "$game" "$@" \
          2>"$errors")
    status=$?
    err=$(<"$errors")
    lines=$(printf '%s' "$err" | grep -c '')
    if [[ $status -ne $want_status ]]; then
        echo "FAIL $name: exit status $status, want $want_status"
    elif [[ $out != $want_out ]]; then
        echo "FAIL $name: standard output does not match $want_out:"
        printf '%s\n' "$out"
    elif [[ $lines -ne $want_lines || $err != $want_err ]]; then
        echo "FAIL $name: want $want_lines line(s) of standard error matching $want_err, got:"
        printf '%s\n' "$err"
    else
        local shown=${err:-$out}
        echo "PASS $name: ${shown%%$'\n'*}"
        return
    fi
    failures=$((failures + 1))
}

display_needed="selvarin: a display is needed to show the game's window*; on a machine without one, run it as: "\
"xvfb-run selvarin"
try_help="*"$'\n'"Try 'selvarin --help' for more information."

check "help" 0 "Usage: *selvarin \\[options\\]*-h, --help*-v, --version*SELVARIN_MITSHM=1*" 0 "" "" --help
check "help, short" 0 "Usage: *selvarin \\[options\\]*" 0 "" "" -h
check "help with the toolkit's options" 0 "*--platform <name*--style <style>*" 0 "" "" --help-all
check "version" 0 "selvarin $version" 0 "" "" --version
check "version, short" 0 "selvarin $version" 0 "" "" -v
check "an unknown option" 2 "" 2 "selvarin: Unknown option 'frobnicate'.$try_help" "" --frobnicate
check "an argument" 2 "" 2 "selvarin: Unexpected argument 'problem1'.$try_help" "" problem1
check "a toolkit option without its value" 2 "" 2 "selvarin: Missing value after '-platform'.$try_help" "" -platform
check "help wins over the toolkit's options" 0 "Usage: *" 0 "" "" -platform xcb -style Fusion --help

check "no display at all" 1 "" 1 "$display_needed" ""
# On a Wayland session the toolkit tries the Wayland plugin first: the line then gives each plugin's reason.
check "an X display nobody serves" 1 "" 1 "${display_needed/window\*/window (*could not connect to display :65000)}" \
    "DISPLAY=:65000"
check "a Wayland display nobody serves" 1 "" 1 "$display_needed" \
    "WAYLAND_DISPLAY=selvarin-test-none XDG_RUNTIME_DIR=/tmp"
check "a missing plugin before one that has no display" 1 "" 1 "$display_needed" "QT_QPA_PLATFORM=wayland;xcb"
check "an X display named on the command line that nobody serves" 1 "" 1 \
    "${display_needed/window\*/window (*could not connect to display :65000)}" "" -display :65000
check "the X11 platform named on the command line, and no display" 1 "" 1 "$display_needed" "" -platform xcb
check "a platform Qt does not know" 1 "" 1 \
    "selvarin: Qt has no platform plugin \"nonesuch\" (installed here: *xcb*); run with QT_QPA_PLATFORM=xcb" \
    "QT_QPA_PLATFORM=nonesuch"

# The advice for Wayland holds only where its plugin is not installed, as on the test machines.
plugin_folder=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
has_wayland_plugin() { compgen -G "$plugin_folder/platforms/libqwayland*" >/dev/null; }
if has_wayland_plugin; then
    echo "SKIP the missing Wayland plugin: it is installed in $plugin_folder"
else
    wayland_missing="selvarin: Qt's platform plugin \"wayland\" is not installed; install qt6-wayland, or run with "\
"QT_QPA_PLATFORM=xcb"
    check "no Wayland plugin" 1 "" 1 "$wayland_missing" "QT_QPA_PLATFORM=wayland"
    check "no Wayland plugin, chosen on the command line" 1 "" 1 "$wayland_missing" "" -platform wayland
fi
if has_wayland_plugin; then
    check "an X display nobody serves, on a Wayland session whose display is gone" 1 "" 1 \
        "${display_needed/window\*/window (wayland: *; xcb: could not connect to display :65000)}" \
        "DISPLAY=:65000 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=selvarin-test-none"
else
    echo "SKIP an X display nobody serves, on a Wayland session: Qt's Wayland plugin (qt6-wayland) is not installed"
fi

# Polls `command` every 0.1 s until it succeeds, for at most `seconds`.
wait_for() {
    local seconds=$1
    shift
    for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Whether the game's window shows more than three colours, as the painted form does: before its first paint it
# shows one, or the two of the root window's weave. Reads the window's pixels from the X server (x_window.py of the
# session tests).
painted() {
    local window
    window=$(env DISPLAY="$display" xdotool search --onlyvisible --pid "$game_pid" | head -n 1)
    [[ -n $window ]] || return 1
    eval "$(env DISPLAY="$display" xdotool getwindowgeometry --shell "$window")"
    PYTHONPATH=$session_tests python3 -c '
import sys
from x_window import XWindow
display, window, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
with XWindow(display, window) as shown:
    pixels = shown.picture((0, 0, width, height))
colours = {pixels[index:index + 4] for index in range(0, len(pixels), 4)}
sys.exit(0 if len(colours) > 3 else 1)' "$display" "$window" "$WIDTH" "$HEIGHT"
}

# The shared memory through which the X11 backend hands pixels over with MIT-SHM, mapped once the window
# has been painted: a segment the X server made (memfd) or a System V one.
shares_pixels() { grep -qE '/memfd:xorg|SYSV' "/proc/$game_pid/maps"; }

# Starts the game with DISPLAY unset, `environment` (words of VAR=value), -display naming the X server and
# any further arguments, and returns once its window is shown.
start_on_named_display() {
    local name=$1 environment=$2
    shift 2
    local -a variables
    read -r -a variables <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP \
        "${variables[@]}" "$game" -display "$display" "$@" </dev/null 2>"$errors" &
    game_pid=$!
    if ! wait_for 30 env DISPLAY="$display" xdotool search --onlyvisible --pid "$game_pid" >/dev/null; then
        echo "FAIL $name: no window of the game on $display; it said:"
        cat "$errors"
        failures=$((failures + 1))
        return 1
    fi
}

end_game() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
}

# A real X server with DISPLAY unset: the window opens on the display that -display names. Without -noreset the
# server resets whenever its last client leaves, as each xdotool poll does, and refuses the game's connection
# if it comes during one (seen with the slower sanitizer build).
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
server_pid=$!
if ! wait_for 30 grep -q . "$display_file"; then
    echo "FAIL the display named on the command line: Xvfb gave no display number"
    failures=$((failures + 1))
else
    display=:$(<"$display_file")
    # The built-in pictures are decoded with the toolkit's own BMP decoder, so none of its image-format plugins
    # is loaded; the pixels go over the X connection.
    name="the display named on the command line"
    if start_on_named_display "$name" ""; then
        # The first paint makes the shared memory, where it is used.
        if ! wait_for 30 painted; then
            echo "FAIL $name: the window was not painted"
            failures=$((failures + 1))
        fi
        if plugins=$(grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$game_pid/maps" | sort -u); [[ -n $plugins ]]; then
            echo "FAIL $name: image-format plugins loaded: $plugins"
            failures=$((failures + 1))
        elif shares_pixels; then
            echo "FAIL $name: the window's pixels go through MIT-SHM shared memory"
            failures=$((failures + 1))
        else
            echo "PASS $name: a window on $display, no image-format plugin loaded, no MIT-SHM"
        fi
        end_game
    fi
    # On a desktop whose platform theme is GTK's the game starts as light as on a bare X server: the theme, and
    # GTK 3 with it, is loaded only where the player names it, in the environment or on the command line. The
    # named cases show that the memory map does show GTK where it is there. GTK opens the display that DISPLAY
    # names, whatever the command line says.
    while IFS='|' read -r name environment arguments want_gtk; do
        read -r -a words <<<"$arguments"
        if start_on_named_display "$name" "DISPLAY=$display $environment" "${words[@]}"; then
            gtk=$(grep -oE '/[^ ]*/(libgtk-3\.so[^ ]*|platformthemes/[^ ]*)' "/proc/$game_pid/maps" \
                  | sort -u | tr '\n' ' ')
            if [[ $want_gtk == yes && $gtk != *libgtk-3* ]]; then
                echo "FAIL $name: GTK 3 is not loaded, the player's theme was not taken"
                failures=$((failures + 1))
            elif [[ $want_gtk == no && -n $gtk ]]; then
                echo "FAIL $name: loaded $gtk"
                failures=$((failures + 1))
            else
                echo "PASS $name: ${gtk:-no platform theme plugin, no GTK 3}"
            fi
            end_game
        fi
    done <<'CASES'
GNOME, no theme named|XDG_CURRENT_DESKTOP=GNOME||no
Xfce and GNOME, no theme named|XDG_CURRENT_DESKTOP=XFCE:GNOME||no
GNOME by its session name alone|DESKTOP_SESSION=gnome GNOME_DESKTOP_SESSION_ID=this-is-deprecated||no
GNOME, an empty theme variable|XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=||no
GNOME, GTK's theme named by the player|XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3||yes
no desktop, GTK's theme named on the command line||-platformtheme gtk3|yes
CASES

    name="MIT-SHM kept with SELVARIN_MITSHM=1"
    if start_on_named_display "$name" "SELVARIN_MITSHM=1"; then
        if wait_for 10 shares_pixels; then
            echo "PASS $name"
        else
            echo "FAIL $name: no shared memory segment in the game's memory map"
            failures=$((failures + 1))
        fi
        end_game
    fi

    # libwayland says why it cannot connect on standard error itself, as the toolkit tries the Wayland plugin first;
    # the game holds that back while the toolkit starts, and where the X11 plugin then opens the window, it is said.
    name="a Wayland plugin that cannot connect before the X11 one that opens the window"
    if ! has_wayland_plugin; then
        echo "SKIP $name: Qt's Wayland plugin (qt6-wayland) is not installed"
    elif start_on_named_display "$name" "QT_QPA_PLATFORM=wayland;xcb XDG_RUNTIME_DIR="; then
        if grep -q "XDG_RUNTIME_DIR" "$errors"; then
            echo "PASS $name: $(head -n 1 "$errors")"
        else
            echo "FAIL $name: libwayland's words were lost; the game said:"
            cat "$errors"
            failures=$((failures + 1))
        fi
        end_game
    fi
fi
rm -f "$display_file"

exit $((failures > 0))
