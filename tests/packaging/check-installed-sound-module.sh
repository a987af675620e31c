#!/bin/bash
# The installed game starts without its sound libraries and loads them, through the sound module that the
# package installs, at its first miss: libcanberra is in its memory map after a miss and not before, and GIO never.
set -euo pipefail
source "$(dirname "$0")/unpack-deb.sh" "$1"

# Runs under xvfb-run: starts the game, sets up problem 1 and clicks its first cell, which holds a given tile,
# so that the click is a miss. Prints the game's sound libraries before the miss and after it, once the module
# is loaded (or after ten seconds), a line each. The places are the window's layout: the set-up button at
# 560,40 89x49 and the first cell at 24,24 41x41. Every process it starts is ended by its PID.
play() {
    local game=$1 pid window
    QT_QPA_PLATFORM=xcb "$game" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    libraries() { grep -oE '[^/ ]*(selvarin-sound|canberra|gio-2\.0)[^/ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' '; }
    echo "before: $(libraries)"
    xdotool mousemove --window "$window" 604 64 click 1 mousemove --window "$window" 44 44 click 1
    for ((tenth = 0; tenth < 100; ++tenth)); do
        grep -q selvarin-sound "/proc/$pid/maps" && break
        sleep 0.1
    done
    echo "after: $(libraries)"
    echo "module: $(grep -oE '/[^ ]*selvarin-sound[^ ]*' "/proc/$pid/maps" | head -n 1)"
}

out=$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' bash -c "$(declare -f play)"'; play "$1"' check "$game")
echo "$out"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
before=$(sed -n 's/^before: //p' <<<"$out")
after=$(sed -n 's/^after: //p' <<<"$out")
module=$(sed -n 's/^module: //p' <<<"$out")
[[ -z $before ]] || fail "loaded at start: $before"
[[ $after == *libcanberra* ]] || fail "the miss did not load libcanberra: $after"
[[ $after != *libgio-2.0* ]] || fail "the miss loaded GIO: $after"
[[ $module == "$work/root/usr/lib/games/selvarin/"* ]] || fail "the sound module was not loaded from the package: $module"
(( failures == 0 ))
