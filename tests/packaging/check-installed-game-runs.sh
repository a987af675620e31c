#!/bin/bash
# Starts the game from the Debian package's files, away from the source and build trees, and
# checks that it keeps running and never reaches for a file of either tree.
set -euo pipefail
deb=$1 source_dir=$(realpath "$2") build_dir=$(realpath "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $work/ in "$source_dir"/* | "$build_dir"/*)
    echo "FAIL: the temporary folder $work lies inside the source or build tree" >&2; exit 1;;
esac
mkdir -m 700 "$work/root" "$work/home" "$work/runtime" "$work/cwd"
dpkg-deb -x "$deb" "$work/root"
game=$work/root/usr/games/selvarin

# A bare environment, so no variable of the developer's shell points Qt back into the trees.
cd "$work/cwd"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen \
    strace -f -qq -e trace=%file -o "$work/trace" "$game" 2>"$work/stderr" &
tracer=$!

sleep 2
game_pid=$(awk 'NR == 1 { print $1 }' "$work/trace" 2>/dev/null || true)
if [[ -z $game_pid ]] || ! kill -0 "$game_pid" 2>/dev/null; then
    status=0; wait "$tracer" || status=$?
    echo "FAIL: the game ended within two seconds, exit status $status; its output:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
kill -TERM "$game_pid"
status=0; wait "$tracer" || status=$?
echo "the game ran for two seconds and ended on SIGTERM (status $status)"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
(( status == 128 + 15 )) || fail "the game did not end by the SIGTERM it was sent: status $status"

# Without these lines the trace is not of the game, and finding no tree path would prove nothing.
grep -qF "execve(\"$game\"" "$work/trace" || fail "the trace does not show the game starting"
grep -qE 'open(at)?\(.*libQt6Widgets\.so' "$work/trace" || fail "the trace shows no library being opened"

tree_paths=$(grep -F -e "\"$source_dir/" -e "\"$source_dir\"" -e "\"$build_dir/" -e "\"$build_dir\"" \
    "$work/trace" || true)
if [[ -n $tree_paths ]]; then
    fail "the installed game reaches into the source or build tree:"
    head -n 20 <<<"$tree_paths" >&2
fi

(( failures == 0 ))
