# Sourced by the checks of the installed game: unpacks the Debian package `$1` into a fresh folder, $work/root,
# beside an empty home and runtime folder, and removes it all on exit. Sets $work and $game, the executable.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/root" "$work/home" "$work/runtime"
dpkg-deb -x "$1" "$work/root"
game=$work/root/usr/games/selvarin
