#!/bin/bash
# Builds the software-centre catalogue from the installed tree, as a distribution's metadata build does,
# and checks that it lists the game with its launcher icon cached at the sizes software centres show.
set -euo pipefail
root=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=$(basename "$(ls "$root"/usr/share/metainfo/*.metainfo.xml)" .metainfo.xml)

# A compose that meets an error (an icon it cannot find, a broken metainfo) drops the component and
# exits non-zero; the full report also prints warnings and infos, which must not appear either.
status=0
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=selvarin \
    --data-dir="$work/xml" --icons-dir="$work/icons" "$root" 2>&1) || status=$?
echo "$report"
(( status == 0 )) || fail "appstreamcli compose exited with status $status"
grep -qE '^ +[EWI]: ' <<<"$report" && fail "appstreamcli compose reports issues"

catalogue=$work/xml/selvarin.xml.gz
if [[ ! -f $catalogue ]]; then
    fail "no catalogue was written"
else
    components=$(gzip -dc "$catalogue")
    grep -qF "<id>$id</id>" <<<"$components" || fail "the catalogue does not list $id"
    # Software centres take the cached icon, never the stock name, since they cannot see the tree.
    for size in 48 64 128; do
        grep -qF "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" <<<"$components" ||
            fail "the catalogue names no cached $size × $size icon"
        icon=$work/icons/${size}x$size/$id.png
        if [[ ! -f $icon ]]; then
            fail "no cached icon $icon"
            continue
        fi
        # A PNG's width and height are the big-endian numbers at bytes 16 and 20.
        read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
        [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
            fail "cached icon $icon is no PNG"
        [[ $width == "$size" && $height == "$size" ]] ||
            fail "cached icon $icon is $width × $height, not $size × $size"
        echo "cached icon: ${size}x$size/$id.png, $width × $height"
    done
fi

(( failures == 0 ))
