#!/usr/bin/env bash
# Makes the program's icon images from the drawings in resources/icons:
#   icons/barvohm-N.png, the desktop's sizes from 16 to 256 pixels, from barvohm.svg,
#   barvohm.ico, the Windows icon group (16 x 16 in 16 colours, 32 x 32 in 256 colours), and
#   icons/door-N.png, the close button's open door at 16 pixels and at 1.5 and 2 times that,
# under resources/, or under the directory given as the argument.
# The 16 and 32 pixel images are drawn without anti-aliasing: the icon group keeps few colours and
# an on/off mask, and the drawing's edges lie between pixel centres at both sizes.
set -euo pipefail
source "$(dirname "$0")/fail_loudly.sh"
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m -- "${1:-$repo/resources}")
cd "$repo"
source scripts/packages.sh
ensure_packages "${ICON_PACKAGES[@]}"

drawing=resources/icons/barvohm.svg
mkdir -p "$out/icons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo '* { shape-rendering: crispEdges; }' >"$work/crisp.css"
for size in 16 32; do
    rsvg-convert --stylesheet "$work/crisp.css" -w "$size" -h "$size" \
        -o "$out/icons/barvohm-$size.png" "$drawing"
done
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$out/icons/barvohm-$size.png" "$drawing"
done

for size in 16 24 32; do
    rsvg-convert -w "$size" -h "$size" -o "$out/icons/door-$size.png" resources/icons/door.svg
done

icotool --create --output="$out/barvohm.ico" \
    --bit-depth=4 "$out/icons/barvohm-16.png" --bit-depth=8 "$out/icons/barvohm-32.png"
