#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the window: the calculator page after 4,7K
# and Enter, on a virtual display of its own, with the decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"
source scripts/virtual_display.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF >/dev/null
cmake --build build/release -j2

trap stop_virtual_display EXIT
start_virtual_display
start_program env -u LC_ALL LC_NUMERIC=cs_CZ.UTF-8 build/release/window/barvohm
enter_value "4,7K"
# Soon after the last key, while the caret shows: it blinks only after half a second.
sleep 0.2
mkdir -p docs
capture_window docs/screenshot.png
close_with_alt_f4
echo "docs/screenshot.png written"
