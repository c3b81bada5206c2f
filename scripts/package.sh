#!/usr/bin/env bash
# Makes Barvohm's Debian packages with Debian's own tools, from debian/ (scripts/debian_build.sh):
# the source package barvohm_VERSION.dsc with its .tar.xz, the binary package
# barvohm_VERSION_ARCH.deb and its debugging symbols barvohm-dbgsym_VERSION_ARCH.deb, the core's and
# the command line's tests run on the way. lintian --pedantic then checks them all, and
# hardening-check both programs; the least remark of either fails the script.
# Usage: package.sh [OUTPUT_DIRECTORY]   (build/package by default; emptied first)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
source scripts/debian_build.sh
ensure_packages "${PACKAGE_PACKAGES[@]}"

output=${1:-build/package}
build_debian_packages "$output"

start=$SECONDS
echo "lintian --pedantic $CHANGES:"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$CHANGES"
echo "lintian: no remark ($((SECONDS - start)) s)"

# Every hardening feature in both programs, as the binary package installs them, but control-flow
# protection: the programs' own code has it, yet a program bears its mark only when every object
# linked in does, and Debian 12's C library start files do not (a program of one empty main()
# built with -fcf-protection fails the check too).
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$output"/barvohm_*.deb "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/barvohm" "$unpacked/usr/bin/barvohm-cli"

for deb in "$output"/*.deb; do
    dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends
    echo "$deb: $(du -h --apparent-size "$deb" | cut -f1)"
done
