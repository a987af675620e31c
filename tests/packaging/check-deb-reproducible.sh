#!/bin/bash
# Builds the Debian package twice, from two fresh copies of the source tree in folders of different
# depths, one after the other as the README says, and checks that the two packages are the same bytes.
# On a difference it names the files whose contents or dates differ.
set -euo pipefail
cmake=$1 cpack=$2 source_dir=$(realpath "$3") compiler=$4 generator=$5 seconds=$6
shift 6
targets=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ctest ends a test past its time with SIGKILL, which no trap sees: the builds end first, within the
# seconds given, so that the folders are still removed.
deadline=$((SECONDS + seconds))
bounded() {
    local left=$((deadline - SECONDS))
    (( left > 0 )) || { echo "FAIL: out of time, $seconds seconds" >&2; return 1; }
    timeout -k 5 "$left" "$@"
}
# The packager's command sets no date; a date of the caller's would hide one the build takes from the clock.
unset SOURCE_DATE_EPOCH

# Like a fresh clone: the files carry the time of the copy, not of the source tree.
copy_source() {
    mkdir -p "$1"
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' -c . | tar -C "$1" -x --touch
}

# The README's release configuration, building only the targets whose files the package holds:
# without the install rules' dependency on everything, cpack builds nothing more.
build_package() {
    local tree=$1
    copy_source "$tree/src"
    bounded "$cmake" -S "$tree/src" -B "$tree/build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSELVARIN_BENCHMARKS=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$tree/log" 2>&1 &&
        bounded "$cmake" --build "$tree/build" -j "$(nproc)" --target "${targets[@]}" >>"$tree/log" 2>&1 &&
        bounded bash "$(dirname "$0")/build-deb.sh" "$cpack" "$tree/build" "$tree/package" >>"$tree/log" 2>&1 || {
            local status=$?
            (( status != 124 && status != 137 )) || echo "FAIL: out of time, $seconds seconds" >&2
            echo "FAIL: building the package in $tree failed:" >&2
            tail -n 40 "$tree/log" >&2
            return 1
        }
    sha256sum "$(readlink -f "$tree/package/selvarin.deb")"
}

first=$work/a second=$work/b/some/deeper/folder
build_package "$first"
build_package "$second"

if cmp -s "$first/package/selvarin.deb" "$second/package/selvarin.deb"; then
    echo "the two packages are the same bytes"
    exit 0
fi

echo "FAIL: the two packages differ" >&2
# Per-file hashes of both unpacked packages, control files included, then the archives' dates and modes.
describe() {
    local tree=$1
    dpkg-deb -R "$tree/package/selvarin.deb" "$tree/unpacked"
    (cd "$tree/unpacked" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$tree/hashes"
    {
        ar tv "$tree/package/selvarin.deb"
        dpkg-deb --ctrl-tarfile "$tree/package/selvarin.deb" | tar -tv --full-time
        dpkg-deb --fsys-tarfile "$tree/package/selvarin.deb" | tar -tv --full-time
    } >"$tree/listing"
}
describe "$first"
describe "$second"
echo "files whose contents differ (sha256 of each, first then second build):" >&2
diff "$first/hashes" "$second/hashes" >&2 || true
echo "archive members whose dates, owners or modes differ:" >&2
diff "$first/listing" "$second/listing" >&2 || true
exit 1
