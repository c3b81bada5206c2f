#!/usr/bin/env bash
# The packages do not depend on the builder's umask or time zone, nor on whether the build ran its
# tests: built again, under umask 002 and 14 hours ahead of UTC and without the tests
# (DEB_BUILD_OPTIONS=nocheck, which must not change what the packages hold), the source package
# and the binary packages have the same bytes as those given, which the caller built under another
# umask and time zone with the tests (scripts/test.sh: 022 and UTC).
# What differs is told file by file, with the entries whose listings differ.
# Usage: reproducible_test.sh FIRST_OUTPUT_DIRECTORY
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/fail_loudly.sh
source scripts/debian_build.sh
first=$(realpath "$1")
again=build/package-again

(umask 002 && export TZ=XYZ-14 DEB_BUILD_OPTIONS=nocheck && build_debian_packages "$again")
status=0
compared=0
for file in "$first"/*.dsc "$first"/*.tar.* "$first"/*.deb; do
    compared=$((compared + 1))
    other=$again/$(basename "$file")
    if [ ! -f "$other" ]; then
        echo "FAIL: the second build made no $(basename "$file")"
        status=1
    elif ! cmp -s "$file" "$other"; then
        echo "FAIL: $(basename "$file") differs"
        case $file in
        *.deb) diff <(dpkg-deb --contents "$file") <(dpkg-deb --contents "$other") || true ;;
        *.tar.*) diff <(tar --list --verbose --file "$file") <(tar --list --verbose --file "$other") || true ;;
        esac
        status=1
    fi
done
[ "$compared" -ge 4 ] || { echo "FAIL: only $compared packages in $first"; status=1; }
[ "$status" = 0 ] && echo "the same bytes in all $compared files as the first build's"
exit "$status"
