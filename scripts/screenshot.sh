#!/usr/bin/env bash
# Makes the README's pictures of the window, each after 4,7K and Enter with the decimal comma, on
# a virtual display of its own:
#   docs/screenshot.png        the calculator page,
#   docs/screenshot-about.png  the About page,
#   docs/screenshot-dark.png   the calculator page in a dark palette,
#   docs/screenshot-2x.png     the calculator page at twice the scale,
#   docs/desktops.png          the calculator page on each desktop of scripts/desktops.sh,
#   docs/photo-reading.png     the photo dialog, after a drawn resistor is pasted into the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" \
    xclip
source scripts/virtual_display.sh
source scripts/desktops.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF \
    -DBARVOHM_TOOLS=ON >/dev/null
cmake --build build/release -j2

# Starts the program given as a command line, types 4,7K and Enter, presses the keys that follow
# PICTURE, if any, and writes the window's picture to PICTURE.
# Usage: picture PICTURE [KEY...] -- PROGRAM [ARGUMENT...]
picture() {
    local file=$1
    shift
    local keys=()
    while [ "$1" != -- ]; do
        keys+=("$1")
        shift
    done
    shift
    start_program env -u LC_ALL LC_NUMERIC=cs_CZ.UTF-8 "$@"
    enter_value "4,7K"
    [ ${#keys[@]} -eq 0 ] || xdotool key "${keys[@]}"
    # Soon after the last key, while the caret shows: it blinks only after half a second.
    sleep 0.2
    capture_window "$file"
    close_with_alt_f4
    echo "$file written"
}

mkdir -p docs
trap stop_virtual_display EXIT
start_virtual_display
picture docs/screenshot.png -- build/release/window/barvohm
picture docs/screenshot-about.png alt+o -- build/release/window/barvohm
picture docs/screenshot-dark.png -- build/release/tools/dark_window
stop_virtual_display

# The photo dialog over the window, on a screen that holds the whole dialog: a resistor drawn as
# the photo reader's tests draw it (no photo of ours to show yet), held on the clipboard by xclip
# and pasted with Ctrl+V.
VIRTUAL_SCREEN=1024x768x24 start_virtual_display
photo=$(mktemp --suffix=.png)
build/release/tools/render_resistor "$photo" 160 yellow violet black red red
start_program env -u LC_ALL LC_NUMERIC=cs_CZ.UTF-8 build/release/window/barvohm
xclip -selection clipboard -t image/png -i "$photo"
xdotool key ctrl+v
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Odpor z fotografie$' | head -n 1)
sleep 0.5
import -window "$dialog" png:docs/photo-reading.png
echo "docs/photo-reading.png written"
xdotool key Escape
close_with_alt_f4
rm -f "$photo"
stop_virtual_display

# Twice the scale wants a screen that holds twice the window.
VIRTUAL_SCREEN=1600x1200x24 start_virtual_display
picture docs/screenshot-2x.png -- env QT_SCALE_FACTOR=2 build/release/window/barvohm
stop_virtual_display

# Each desktop in a shell of its own, which keeps its environment to itself; then one sheet of
# them all, each picture over its desktop's name.
work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
sheet=()
for desktop in "${DESKTOPS[@]}"; do
    (
        mkdir "$work/$desktop"
        use_desktop "$desktop" "$work/$desktop"
        start_virtual_display
        picture "$work/$desktop.png" -- build/release/window/barvohm
        stop_virtual_display
    )
    sheet+=(-label "$desktop" "$work/$desktop.png")
done
montage -font DejaVu-Sans -pointsize 13 "${sheet[@]}" -tile 3x -geometry +6+6 -background white \
    docs/desktops.png
echo "docs/desktops.png written"
