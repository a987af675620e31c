#!/bin/bash
# Validates the installed AppStream metainfo and checks that it names the desktop entry beside it
# and the version being built.
set -euo pipefail
prefix=$1 version=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

shopt -s nullglob
metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
entries=("$prefix"/share/applications/*.desktop)
if (( ${#metainfos[@]} != 1 || ${#entries[@]} != 1 )); then
    echo "FAIL: expected one metainfo file and one desktop entry under $prefix/share," \
         "found ${#metainfos[@]} and ${#entries[@]}" >&2
    exit 1
fi
metainfo=${metainfos[0]}

# --strict fails on every issue above the pedantic level, warnings and infos included.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $metainfo"

first_element() {
    sed -n "s|^ *<$1>\\(.*\\)</$1>.*|\\1|p" "$metainfo" | head -n 1
}
id=$(first_element id)
desktop_id=$(basename "${entries[0]}")
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "metainfo file $(basename "$metainfo") is not named after its id $id"
[[ $desktop_id == "$id.desktop" ]] || fail "desktop entry $desktop_id is not named after the id $id"
launchable=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ $launchable == "$desktop_id" ]] || fail "launchable '$launchable' is not the installed entry $desktop_id"

grep -q '<name xml:lang="ja">' "$metainfo" || fail "no Japanese name"
newest=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[[ $newest == "$version" ]] || fail "newest release is '$newest', the build is version $version"

(( failures == 0 ))
