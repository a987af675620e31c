#!/usr/bin/env bash
# scripts/install-packages against stand-ins for apt-get, dpkg-query and id (fake-apt/), each case a small world of
# installed, held and available packages: what it installs, what it leaves out and says, and when it asks for sudo.
# Usage: check-install-packages.sh path/to/scripts/install-packages
set -uo pipefail
script=$1
fakes=$(cd "$(dirname "$0")/fake-apt" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Lays out a new world in $FAKE_APT_WORLD from words of KEY=VALUE:
#   want="a b"            the list of what is needed; tests="c" the list given after --optional
#   installed="a b:hold"  installed packages, ":hold" for one held at its version
#   available="a b"       what the package lists know now; after_update="c" what an update adds to them
#   removes="c:pulse"     installing c would remove pulse; broken="d:REASON" d has an unmet dependency, as apt says it
#   fails="e"             installing e fails (its download), which no simulation foresees
#   update_fails=1        apt-get update fails; uid=1000 the script runs as that user
world() {
    export FAKE_APT_WORLD=$work/world
    rm -rf "$FAKE_APT_WORLD"
    mkdir -p "$FAKE_APT_WORLD"
    local want="" tests="" installed="" available="" after_update="" removes="" broken="" fails="" update_fails="" uid=0
    local word
    for word in "$@"; do
        local "$word"
    done
    touch "$FAKE_APT_WORLD/log" "$FAKE_APT_WORLD/installed" "$FAKE_APT_WORLD/available"
    printf '%s\n' $want >"$work/list"
    printf '%s\n' $tests >"$work/tests"
    for word in $installed; do
        [[ $word == *:hold ]] && echo "${word%:hold} hold" || echo "$word install"
    done >"$FAKE_APT_WORLD/installed"
    for word in $available; do echo "$word"; done >"$FAKE_APT_WORLD/available"
    for word in $after_update; do echo "$word"; done >"$FAKE_APT_WORLD/available-after-update"
    for word in $removes; do echo "${word%%:*} ${word#*:}"; done >"$FAKE_APT_WORLD/removes"
    [[ -n $broken ]] && echo "${broken%%:*} ${broken#*:}" >"$FAKE_APT_WORLD/broken"
    for word in $fails; do echo "$word"; done >"$FAKE_APT_WORLD/fails"
    [[ -n $update_fails ]] && touch "$FAKE_APT_WORLD/update-fails"
    echo "$uid" >"$FAKE_APT_WORLD/uid"
}

# Runs the script on the world's list and compares its exit status, its standard error (a bash pattern over the
# whole text) and what apt-get was asked to do (the log: "update", "install PACKAGES", one a line).
check() {
    local name=$1 want_status=$2 want_errors=$3 want_log=$4
    local errors status log
    errors=$(PATH="$fakes:$PATH" timeout 60 bash "$script" "$work/list" --optional "$work/tests" 2>&1 >/dev/null)
    status=$?
    log=$(<"$FAKE_APT_WORLD/log")
    if [[ $status -ne $want_status ]]; then
        echo "FAIL $name: exit status $status, want $want_status; it said:"
        printf '%s\n' "$errors"
    elif [[ $errors != $want_errors ]]; then
        echo "FAIL $name: standard error does not match $want_errors:"
        printf '%s\n' "$errors"
    elif [[ $log != "$want_log" ]]; then
        echo "FAIL $name: apt-get was asked for"
        printf '%s\n' "${log:-nothing}"
        echo "want"
        printf '%s\n' "${want_log:-nothing}"
    else
        echo "PASS $name${errors:+: ${errors%%$'\n'*}}"
        return
    fi
    failures=$((failures + 1))
}

lists_as_they_are="; installing from the package lists as they are."
unreachable="Failed to fetch http://deb.example.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.example.org'"
timed_out="Failed to fetch http://deb.example.org/debian/pool/main/%s.deb  Connection timed out"
needed="Not installed, and needed to build and play:"
left_out="Installed what is needed; left out, with the tests that need them:"
nl=$'\n'

world want="a b" installed="a b" available="a b"
check "all present" 0 "" ""

world want="a b" installed="a" available="a b"
check "one missing" 0 "" "update${nl}install b"

world want="a b" installed="a b:hold" available="a b"
check "one held counts as present" 0 "" ""

world want="a b" tests="c" installed="a" available="a b c" removes="c:pulseaudio"
check "a test package that would remove another" 0 \
    "Not installing c: it would remove pulseaudio.${nl}$left_out c" "update${nl}install b"

world want="a" tests="c" installed="a" available="a c" removes="c:pulseaudio"
check "only a test package that would remove another: no update" 0 \
    "Not installing c: it would remove pulseaudio.${nl}$left_out c" ""

world want="a c" installed="a" available="a c" removes="c:pulseaudio"
check "a needed package that would remove another" 1 \
    "Not installing c: it would remove pulseaudio.${nl}$needed c (it would remove pulseaudio)" ""

world want="a b nosuch" installed="a" available="a b"
check "an unknown name" 1 \
    "Not installing nosuch: Unable to locate package nosuch.${nl}$needed nosuch (Unable to locate package nosuch)" \
    "update${nl}install b"

world want="a b" tests="nosuch" installed="a" available="a b"
check "an unknown name among the tests'" 0 \
    "Not installing nosuch: Unable to locate package nosuch.${nl}$left_out nosuch" "update${nl}install b"

world want="a b" tests="d" installed="a" available="a b d" broken="d:Depends: libheld (= 2) but 1 is to be installed"
check "a dependency that cannot be resolved" 0 \
    "Not installing d: Depends: libheld (= 2) but 1 is to be installed.${nl}$left_out d" "update${nl}install b"

world want="a b" installed="a" available="a b" update_fails=1
check "a failing update" 0 "apt-get update failed ($unreachable)$lists_as_they_are" "update${nl}install b"

world want="a b" after_update="a b"
check "empty package lists until the update" 0 "" "update${nl}install a b"

world want="a b" update_fails=1
check "empty package lists and a failing update" 1 \
    "apt-get update failed (*)$lists_as_they_are${nl}Not installing a: Unable to locate package a.${nl}Not installing b: Unable to locate package b.${nl}$needed a (Unable to locate package a); b (Unable to locate package b)" \
    "update"

# Together and then one by one, every install fails: nothing was installed, and the last line says so.
world want="a b" tests="c" available="a b c" fails="a b c"
check "every package fails to install" 1 \
    "*Installing them together failed*${nl}Not installing a: $(printf "$timed_out" a).${nl}Not installing b: $(printf "$timed_out" b).${nl}Not installing c: $(printf "$timed_out" c).${nl}$needed a ($(printf "$timed_out" a)); b ($(printf "$timed_out" b))" \
    "update"

world want="a b" tests="c" available="a b c" fails="c"
check "only a test package fails to install" 0 \
    "*Installing them together failed*${nl}Not installing c: $(printf "$timed_out" c).${nl}$left_out c" \
    "update${nl}install a${nl}install b"

world want="a b" tests="c" installed="a" available="a b c" removes="c:pulseaudio" uid=1000
check "a non-root user" 1 \
    "Not installing c: it would remove pulseaudio.${nl}These Debian packages are missing.*${nl}  sudo apt-get update && sudo apt-get install --no-install-recommends --no-remove b" \
    ""

exit $((failures > 0))
