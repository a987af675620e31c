#!/bin/bash
# Checks that the icon name NAME resolves in the hicolor theme installed under PREFIX to PNG pictures of
# 48, 64 and 128 pixels square, the sizes launchers and software centres use, and to an SVG picture.
# Usage: check-hicolor-icon.sh PREFIX NAME; prints one FAIL line per fault and exits non-zero on any.
set -euo pipefail
prefix=$1 name=$2
theme=$prefix/share/icons/hicolor
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for size in 48 64 128; do
    png=$theme/${size}x$size/apps/$name.png
    if [[ ! -s $png ]]; then
        fail "icon $name: hicolor/${size}x$size/apps/$name.png is not installed"
        continue
    fi
    # A PNG starts with its 8-byte signature; its width and height are the big-endian numbers at bytes 16 and 20.
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    if [[ $width == "$size" && $height == "$size" ]]; then
        echo "icon $name: hicolor/${size}x$size/apps/$name.png, $width × $height"
    else
        fail "$png is $width × $height, not $size × $size"
    fi
done

svg=$theme/scalable/apps/$name.svg
if [[ ! -s $svg ]]; then
    fail "icon $name: hicolor/scalable/apps/$name.svg is not installed"
elif python3 -c 'import sys, xml.etree.ElementTree as tree
sys.exit(tree.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' "$svg"; then
    echo "icon $name: hicolor/scalable/apps/$name.svg, an SVG picture"
else
    fail "$svg is no SVG picture"
fi

(( failures == 0 ))
