#!/bin/bash
# Validates the installed desktop entry and checks that it starts an installed program with its
# installed icon, under an English and a Japanese name.
set -euo pipefail
prefix=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop)
if (( ${#entries[@]} != 1 )); then
    echo "FAIL: expected one desktop entry in $prefix/share/applications, found ${#entries[@]}" >&2
    exit 1
fi
entry=${entries[0]}

# desktop-file-validate passes files with warnings; a clean entry prints nothing at all.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry"
[[ -z $report ]] && echo "desktop-file-validate: $entry is clean" || fail "desktop-file-validate: $report"

value() {
    awk -v key="$1" '
        /^\[/ { in_entry = ($0 == "[Desktop Entry]") }
        in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$entry"
}

for key in Name 'Name[ja]' Comment 'Comment[ja]' 'Keywords[ja]' StartupWMClass; do
    [[ -n $(value "$key") ]] || fail "$key is missing"
done
[[ $(value Name) != "$(value 'Name[ja]')" ]] || fail "Name[ja] is the English name"

# A menu entry is only shown when its program is installed; the launcher must name the one we ship.
for key in Exec TryExec; do
    program=$(value "$key" | awk '{ print $1 }')
    [[ $program != */* ]] || fail "$key=$program is a path, not a program found on PATH"
    [[ -x $prefix/games/$program || -x $prefix/bin/$program ]] ||
        fail "$key names $program, which is installed in neither $prefix/games nor $prefix/bin"
done

# Launchers look the icon up by name in the icon theme: it is the application id, installed into the
# hicolor theme, which every theme falls back on, at the sizes launchers and software centres use.
icon=$(value Icon)
[[ $icon == "$(basename "$entry" .desktop)" ]] || fail "Icon=$icon is not the application id"
bash "$(dirname "$0")/check-hicolor-icon.sh" "$prefix" "$icon" || fail "Icon=$icon does not resolve to the installed icons"

(( failures == 0 ))
