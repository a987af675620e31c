#!/bin/bash
# Installs the build into a fresh staging root, as a distribution's packaging would.
set -euo pipefail
cmake=$1 build_dir=$2 stage=$3

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr
