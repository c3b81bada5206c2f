#!/usr/bin/env bash
# Makes the README's picture of the Windows program under Wine, docs/screenshot-wine.png: the
# release folder that scripts/windows.sh makes, on a virtual display of its own, after 4,7K and
# Enter.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${VIRTUAL_DISPLAY_PACKAGES[@]}"
source scripts/virtual_display.sh

scripts/windows.sh >/dev/null
trap stop_virtual_display EXIT
start_virtual_display
WINDOW_WAIT=60 start_program "$PWD/scripts/wine.sh" build/windows/release/barvohm-*-windows-x86_64/barvohm.exe
enter_value "4,7K"
# Soon after the key, while the caret shows: it blinks only after half a second.
sleep 0.2
capture_window docs/screenshot-wine.png
xdotool key --clearmodifiers alt+k
wait "$PROGRAM_PID"
echo "docs/screenshot-wine.png written"
