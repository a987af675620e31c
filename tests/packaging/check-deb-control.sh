#!/bin/bash
# Checks the Debian package's control fields and contents, and that dpkg would install it here.
set -euo pipefail
deb=$1 version=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }

[[ $(field Package) == selvarin ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the build is $version"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"
# The Qt, sound and C runtime come from the libraries the executable and its sound module link,
# each with the version the build needs; the font is named by hand.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libcanberra0 fonts-ipafont-gothic; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done
for package in libcanberra0; do
    [[ ", $depends," == *", $package (>= "* ]] || fail "Depends names $package without a version: $depends"
done

# Everything the game shows is inside its executable, so the package holds exactly these files: the
# executable and the sound module it loads at its first beep, and the launcher's icon, for the desktop.
expected='^\./usr/games/selvarin$
^\./usr/lib/games/selvarin/libselvarin-sound\.so$
^\./usr/share/applications/[^/]+\.desktop$
^\./usr/share/metainfo/[^/]+\.metainfo\.xml$
^\./usr/share/icons/hicolor/48x48/apps/[^/]+\.png$
^\./usr/share/icons/hicolor/64x64/apps/[^/]+\.png$
^\./usr/share/icons/hicolor/128x128/apps/[^/]+\.png$
^\./usr/share/icons/hicolor/scalable/apps/[^/]+\.svg$
^\./usr/share/man/man6/selvarin\.6\.gz$
^\./usr/share/doc/selvarin/copyright$
^\./usr/share/doc/selvarin/changelog\.gz$'
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$')
while read -r pattern; do
    (( $(grep -cE "$pattern" <<<"$files") == 1 )) || fail "no single file in the package matches $pattern"
done <<<"$expected"
while read -r file; do
    grep -qEf <(echo "$expected") <<<"$file" || fail "unexpected file in the package: $file"
done <<<"$files"

changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/selvarin/changelog.gz \
    | gzip -dc | sed -n '1s/^selvarin (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$version" ]] || fail "newest changelog entry is '$changelog_version', the package is $version"

# dpkg -i succeeds only where every dependency is already installed; apt's simulation tells,
# changing nothing, and would name any package it had to bring in first.
simulation=$(apt-get install --simulate --no-install-recommends "$(readlink -f "$deb")" 2>&1) ||
    fail "apt cannot install the package: $simulation"
installs=$(grep '^Inst ' <<<"$simulation" | awk '{ print $2 }' | tr '\n' ' ')
[[ -z $installs || $installs == "selvarin " ]] || fail "dpkg -i would lack dependencies; apt would install: $installs"

(( failures == 0 ))
