#!/usr/bin/env bash
# cmake --install puts the desktop entry, the AppStream description and the themed icons where the
# desktop looks for them, under the names they give each other, and the program the entry starts
# with its compressed manual page.
# Usage: install_test.sh BUILD_DIRECTORY PROGRAM_BUILT(1 or 0)
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
build=$1
program_built=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$share/applications/org.barvohm.Barvohm.desktop
[ -f "$entry" ] || { echo "FAIL: no desktop entry at $entry"; exit 1; }

# Checks that the description's launchable entry is there and its file is named after its id.
appstreamcli validate-tree --no-net --strict "$prefix" || fail "the installed tree does not validate"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48 64 128 256; do
    image=$share/icons/hicolor/${size}x$size/apps/$icon.png
    if [ ! -f "$image" ]; then
        fail "no $image"
    elif [ "$(identify -format %wx%h "$image")" != "${size}x$size" ]; then
        fail "$image is $(identify -format %wx%h "$image")"
    fi
done
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon.svg"

program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [ "$program_built" = 1 ] && [ ! -x "$prefix/bin/$program" ]; then
    fail "the entry starts $program, which is not in $prefix/bin"
fi
# Each program's manual page, compressed, and groff has nothing to say about it.
for installed in "$prefix"/bin/*; do
    [ -e "$installed" ] || continue
    page=$share/man/man1/$(basename "$installed").1.gz
    if ! gzip -t "$page" 2>/dev/null; then
        fail "no compressed manual page $page for $installed"
    elif ! zcat "$page" | grep -q '^\.TH '; then
        fail "$page has no .TH title line"
    elif ! warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || [ -n "$warnings" ]; then
        fail "man $page: $warnings"
    fi
done
exit "$status"
