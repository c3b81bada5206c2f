#!/usr/bin/env bash
# The README's picture of what the photo reader finds: a drawn resistor photographed by no camera
# (the development photos may not be copied here), read, with the body's outline and the first
# reading's bands drawn on it: docs/photo-reading.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/photo_probe.sh
cmake --build build/photo --target draw_resistor -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/photo/tools/draw_resistor "$work/resistor.jpg" 28 yellow violet red gold
"$probe" --draw "$work" "$work/resistor.jpg"
cp "$work/resistor.jpg.png" docs/photo-reading.png
