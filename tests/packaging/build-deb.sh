#!/bin/bash
# Builds the Debian package from the build tree into a fresh folder, under one fixed name.
set -euo pipefail
cpack=$1 build_dir=$2 out_dir=$3

rm -rf "$out_dir"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir"
shopt -s nullglob
debs=("$out_dir"/*.deb)
if (( ${#debs[@]} != 1 )); then
    echo "expected one .deb in $out_dir, found ${#debs[@]}" >&2
    exit 1
fi
ln -s "$(basename "${debs[0]}")" "$out_dir/selvarin.deb"
