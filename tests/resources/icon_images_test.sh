#!/usr/bin/env bash
# The committed icon images are what scripts/make-icons.sh makes from the drawing, and the icon
# file's two images, masks included, are the 16 and 32 pixel PNG images the window shows.
# Usage: icon_images_test.sh REPOSITORY
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
repo=$1
for tool in rsvg-convert icotool compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

same_pixels() {
    local differing
    if ! differing=$(compare -metric AE "$1" "$2" null: 2>&1) || [ "$differing" != 0 ]; then
        echo "FAIL: $2 differs from $1: $differing"
        status=1
    fi
}

# The tests install nothing: a missing package fails the script instead.
BARVOHM_NO_INSTALL=1 "$repo/scripts/make-icons.sh" "$work/made"
for made in "$work"/made/icons/*.png; do
    same_pixels "$made" "$repo/resources/icons/$(basename "$made")"
done

icotool --extract --output="$work" "$repo/resources/barvohm.ico"
for size in 16 32; do
    same_pixels "$repo/resources/icons/barvohm-$size.png" "$(echo "$work"/barvohm_*_${size}x${size}x*.png)"
done
[ "$status" = 0 ] || echo "Run scripts/make-icons.sh after changing the drawing, and commit its images."
exit "$status"
