#!/bin/bash
# Prints the Debian package's size and the packaged game's peak memory over its first two seconds.
# Usage: packaging/measure-package.sh path/to/selvarin_*.deb   (build it with: cpack --config BUILD/CPackConfig.cmake)
set -euo pipefail
deb=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/root" "$work/home" "$work/runtime"
dpkg-deb -x "$deb" "$work/root"

echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(dpkg-deb --field "$deb" Installed-Size) KiB"

# timeout ends the game after two seconds; GNU time reports the largest resident set of what it waited for.
cd "$work"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen \
    /usr/bin/time -f '%M' -o "$work/peak" timeout -s TERM 2 "$work/root/usr/games/selvarin" || status=$?
if [[ ${status:-0} != 124 ]]; then
    echo "the game ended by itself within two seconds (status ${status:-0}); no figure" >&2
    exit 1
fi
echo "peak resident memory over the first two seconds (offscreen): $(tail -n 1 "$work/peak") KiB"
