#!/usr/bin/env bash
# Without a reachable display the game says so in one line and exits with a failure, not a crash.
# Usage: check-no-display.sh path/to/selvarin
set -uo pipefail
game=$1
failures=0

# Each case: a name, then the environment the game starts with (on top of an emptied display setting).
check() {
    local name=$1
    shift
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [[ $status -eq 0 || $status -ge 128 ]]; then
        echo "FAIL $name: exit status $status (want a plain failure, not success or a signal)"
        failures=$((failures + 1))
    elif [[ $lines -ne 1 || $output != *"display is needed"*"xvfb-run selvarin"* ]]; then
        echo "FAIL $name: want one line naming the display and xvfb-run, got:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "PASS $name: $output"
    fi
}

check "no display at all"
check "an X display nobody serves" DISPLAY=:97
check "a Wayland display nobody serves" WAYLAND_DISPLAY=selvarin-test-none XDG_RUNTIME_DIR=/tmp

exit $((failures > 0))
