#!/usr/bin/env bash
# The built program in a real X session: the band-count radio buttons show whole; 4,7K typed into
# its field and Enter turn the swatches yellow, violet, red and gold from left to right; Alt+F4
# ends it with status 0.
# Usage: smoke_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool import convert
source "$(dirname "$0")/swatch_check.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display
start_program "$program"

# The white insides of the radio buttons' indicators in the picture $1, the white shapes of an
# indicator's size, as "width height" lines; fails, saying so, when the picture cannot be read.
indicator_insides() {
    local shapes
    if ! shapes=$(convert "$1" -colorspace gray -threshold 99% \
        -define connected-components:verbose=true -define connected-components:area-threshold=30 \
        -connected-components 4 null:); then
        echo "convert could not read the picture $1" >&2
        return 1
    fi
    awk '$NF == "gray(255)" {
        split($2, box, /[x+]/)
        if (box[1] >= 6 && box[1] <= 16 && box[2] >= 6 && box[2] <= 16) print box[1], box[2]
    }' <<<"$shapes"
}

# At start the bands read black, black, brown, gold: no yellow swatch yet.
capture_window "$work/before.png"
before=$(colour_columns "$work/before.png" FFFF00)
read -r yellow_before _ <<<"$before"
status=0
if [ "$yellow_before" -ne 0 ]; then
    echo "FAIL: yellow on screen before any entry"
    status=1
fi
# Whole indicators are round; a button too low for its indicator cuts it at the top and bottom.
shapes=$(indicator_insides "$work/before.png")
mapfile -t insides <<<"$shapes"
if [ "${#insides[@]}" -ne 2 ]; then
    echo "FAIL: ${#insides[@]} radio button indicators on screen, not 2"
    status=1
fi
for inside in "${insides[@]}"; do
    read -r width height <<<"$inside"
    if [ "$width" -ne "$height" ]; then
        echo "FAIL: a radio button indicator is cut: its inside is $width x $height"
        status=1
    fi
done

enter_value "4,7k"
# Yellow, violet, red (x 100) and gold (5 %); brown is gone.
expect_swatches "$work" "FFFF00 800080 FF0000 DDC080" 800000 || status=1

close_with_alt_f4
if [ "$PROGRAM_STATUS" != 0 ]; then
    echo "FAIL: after Alt+F4 the program ended with status $PROGRAM_STATUS"
    status=1
fi
exit "$status"
