#!/bin/bash
# Validates the installed AppStream metainfo, alone and together with the desktop entry it launches,
# and checks that both carry the one application id, that its icon resolves to the installed icons
# software centres show, and that it names the version being built.
set -euo pipefail
root=$1 version=$2
prefix=$root/usr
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

# --strict fails on every issue above the pedantic level, warnings and infos included; the tree
# check also finds the desktop entry that the launchable names.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate rejects $metainfo"
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree rejects $root"

first_element() {
    sed -n "s|^ *<$1>\\(.*\\)</$1>.*|\\1|p" "$metainfo" | head -n 1
}
id=$(first_element id)
desktop_id=$(basename "${entries[0]}")
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "metainfo file $(basename "$metainfo") is not named after its id $id"
[[ $desktop_id == "$id.desktop" ]] || fail "desktop entry $desktop_id is not named after the id $id"

grep -q '<name xml:lang="ja">' "$metainfo" || fail "no Japanese name"
# Software centres tell players which language the game speaks; its texts are all Japanese.
grep -qE '^ *<lang( [^>]*)?>ja</lang>' "$metainfo" || fail "<languages> does not name Japanese (ja)"
# The stock icon is looked up by name in the installed icon theme, as the launcher's Icon= is.
stock_icon=$(sed -n 's|^ *<icon type="stock">\(.*\)</icon>.*|\1|p' "$metainfo")
[[ $stock_icon == "$id" ]] || fail "the stock icon is '$stock_icon', not the id $id"
bash "$(dirname "$0")/check-hicolor-icon.sh" "$prefix" "$stock_icon" ||
    fail "the stock icon $stock_icon does not resolve to the installed icons"
newest=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[[ $newest == "$version" ]] || fail "newest release is '$newest', the build is version $version"

(( failures == 0 ))
