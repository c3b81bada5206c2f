#!/usr/bin/env bash
# Makes the program's icon images from resources/icons/barvohm.svg:
#   resources/icons/barvohm-N.png for the desktop's sizes, and
#   resources/barvohm.ico, the Windows icon group (16 x 16 in 16 colours, 32 x 32 in 256 colours).
# The 16 and 32 pixel images are drawn without anti-aliasing: the icon group keeps a 1-bit mask and
# few colours, and the drawing's edges lie between pixel centres at both sizes, so nothing is lost.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${ICON_PACKAGES[@]}"

icons=resources/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo '* { shape-rendering: crispEdges; }' >"$work/crisp.css"
for size in 16 32; do
    rsvg-convert --stylesheet "$work/crisp.css" -w "$size" -h "$size" -o "$icons/barvohm-$size.png" \
        "$icons/barvohm.svg"
done
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icons/barvohm-$size.png" "$icons/barvohm.svg"
done

icotool --create --output=resources/barvohm.ico \
    --bit-depth=4 "$icons/barvohm-16.png" --bit-depth=8 "$icons/barvohm-32.png"
