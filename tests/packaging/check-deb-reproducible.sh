#!/bin/bash
# Checks that the Debian package of the build tree is the same bytes as one built from a fresh copy of the source in
# another folder at another time, with the build tree's compiler, generator and options; names what differs.
# The fresh build folder lies where the build tree lies from its source: moc's output names the headers by their path
# from it, which the debug information keeps. `launcher` is "launcher=" and the build tree's compiler launcher: a
# compiler cache such as ccache with a base folder compiles with paths of its own, so a build tree made through one
# is set aside for a second fresh build.
set -euo pipefail
cmake=$1 cpack=$2 source_dir=$(realpath "$3") build_dir=$(realpath "$4") built_deb=$(realpath "$5") compiler=$6
generator=$7 launcher=${8#launcher=} seconds=$9
shift 9
options=()
while [ "$1" != -- ]; do options+=("$1"); shift; done
shift
targets=("$@")
build_from_source=$(realpath -m --relative-to="$source_dir" "$build_dir")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ctest ends a test past its time with SIGKILL, which no trap sees: the build ends first, within the
# seconds given, so that the folder is still removed.
deadline=$((SECONDS + seconds))
bounded() {
    local left=$((deadline - SECONDS))
    (( left > 0 )) || { echo "FAIL: out of time, $seconds seconds" >&2; return 1; }
    timeout -k 5 "$left" "$@"
}
# The packager's command sets no date; a date of the caller's would hide one the build takes from the clock.
unset SOURCE_DATE_EPOCH
# A compiler cache would hand the fresh build the build tree's objects, made in the build tree's folders.
export CCACHE_DISABLE=1

# Like a fresh clone: the files carry the time of the copy, not of the source tree.
copy_source() {
    mkdir -p "$1"
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' -c . | tar -C "$1" -x --touch
}

# Only the targets whose files the package holds: without the install rules' dependency on everything,
# cpack builds nothing more.
build_package() {
    local tree=$1
    copy_source "$tree/src"
    # A build tree far outside its source would lead out of the work folder: a build beside the source stands in.
    local build
    build=$(realpath -m "$tree/src/$build_from_source")
    case $build in "$work"/*) ;; *) build=$tree/build ;; esac
    bounded "$cmake" -S "$tree/src" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
        -DCMAKE_CXX_COMPILER_LAUNCHER= "${options[@]}" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$tree/log" 2>&1 &&
        bounded "$cmake" --build "$build" -j "$(nproc)" --target "${targets[@]}" >>"$tree/log" 2>&1 &&
        bounded bash "$(dirname "$0")/build-deb.sh" "$cpack" "$build" "$tree/package" >>"$tree/log" 2>&1 || {
            local status=$?
            (( status != 124 && status != 137 )) || echo "FAIL: out of time, $seconds seconds" >&2
            echo "FAIL: building the package in $tree failed:" >&2
            tail -n 40 "$tree/log" >&2
            return 1
        }
}

if [ -n "$launcher" ]; then
    echo "the build tree was compiled through $launcher: its package is replaced by a fresh build's"
    build_package "$work/other"
    built_deb=$(readlink -f "$work/other/package/selvarin.deb")
fi
fresh=$work/some/deeper/folder
build_package "$fresh"
sha256sum "$built_deb" "$(readlink -f "$fresh/package/selvarin.deb")"

if cmp -s "$built_deb" "$fresh/package/selvarin.deb"; then
    echo "the build tree's package and the fresh build's are the same bytes"
    exit 0
fi

echo "FAIL: the build tree's package and the fresh build's differ" >&2
# Per-file hashes of an unpacked package, control files included, then the archive's dates and modes, into `into`.
describe() {
    local deb=$1 into=$2
    mkdir -p "$into"
    dpkg-deb -R "$deb" "$into/unpacked"
    (cd "$into/unpacked" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$into/hashes"
    {
        ar tv "$deb"
        dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time
        dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time
    } >"$into/listing"
}
describe "$built_deb" "$work/built"
describe "$fresh/package/selvarin.deb" "$work/fresh"
echo "files whose contents differ (sha256 of each, build tree's then fresh build's):" >&2
diff "$work/built/hashes" "$work/fresh/hashes" >&2 || true
echo "archive members whose dates, owners or modes differ:" >&2
diff "$work/built/listing" "$work/fresh/listing" >&2 || true
exit 1
