#!/bin/bash
# Checks that desktops can tie the installed game's window to its launcher: under X11 by the
# window's WM_CLASS against the entry's StartupWMClass, under Wayland by the application id.
set -euo pipefail
source "$(dirname "$0")/unpack-deb.sh" "$1"
entry=$(ls "$work"/root/usr/share/applications/*.desktop)
app_id=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Qt on Wayland sends what the program gave QGuiApplication::setDesktopFileName as its app id.
# No compositor runs here, so the check is that the executable holds the id, in UTF-8 or UTF-16.
utf16=$(printf '%s' "$app_id" | sed 's/./&\\x00/g')
if ! LC_ALL=C grep -qaF "$app_id" "$game" && ! LC_ALL=C grep -qaP "$utf16" "$game"; then
    fail "the executable does not hold the application id $app_id"
fi

# Prints the WM_CLASS of every top-level window of the game, once it has mapped one.
window_classes() {
    local pid=$1
    for attempt in $(seq 50); do
        sleep 0.2
        local classes=""
        for window in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
            xprop -id "$window" _NET_WM_PID | grep -q "= $pid\$" || continue
            xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
            classes+=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')$'\n'
        done
        if [[ -n $classes ]]; then printf '%s' "$classes"; return 0; fi
    done
    return 1
}
classes=$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    xvfb-run -a -s '-screen 0 1024x768x24' bash -c "$(declare -f window_classes)"'
        QT_QPA_PLATFORM=xcb "$1" &
        game=$!
        window_classes "$game" || true
        kill "$game"; wait "$game" || true
    ' check "$game") || true
echo "WM_CLASS of the shown windows: ${classes:-none}; StartupWMClass=$wm_class"
[[ -n $classes ]] || fail "no window of the game was shown under Xvfb"
# The launcher is found by the class or the instance part of WM_CLASS ("instance", "class").
while read -r class_line; do
    [[ -z $class_line ]] && continue
    [[ $class_line == *"\"$wm_class\""* ]] || fail "window class $class_line does not name StartupWMClass=$wm_class"
done <<<"$classes"

(( failures == 0 ))
