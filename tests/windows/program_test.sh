#!/usr/bin/env bash
# The Windows program of the release zip under Wine, on a virtual display of the test's own,
# unpacked into an empty folder, so that it has only what the zip holds: its window "Barvohm 1.0"
# shows; 4,7K typed into its field and Enter turn the swatches yellow, violet, red and gold from
# left to right; "< Skryj >" hides it into the notification area and a double-click on its icon
# there brings it back; Alt+K (the Konec button) ends it with status 0.
# Usage: program_test.sh RELEASE_ZIP
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
zip=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
source "$(dirname "$0")/../window/swatch_check.sh"
source "$(dirname "$0")/../../scripts/windows_cache.sh"
wine=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine.sh

work=$(mktemp -d)
trap 'stop_wine; stop_virtual_display; rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
start_virtual_display
# Wine's first start of the program in a fresh prefix takes longer than a native start.
WINDOW_WAIT=60 start_program "$wine" "$work"/*/barvohm.exe
echo "the window \"$WINDOW_CAPTION\" is shown"

status=0
enter_value "4,7k"
expect_swatches "$work" "FFFF00 800080 FF0000 DDC080" 800000 || status=1

# "< Skryj >" puts the window into the shell's notification area, which Wine draws as a window of
# its own, and a double-click on the icon there brings it back.
xdotool mousemove --window "$WINDOW_ID" 228 316 click 1
if ! wait_for '! window_shown'; then
    echo "FAIL: the window is still shown after \"< Skryj >\""
    exit 1
fi
if ! tray=$(xdotool search --onlyvisible --name '^Wine System Tray$'); then
    echo "FAIL: no notification area shows after \"< Skryj >\""
    exit 1
fi
xdotool mousemove --window "$tray" 10 10 click --repeat 2 --delay 80 1
if ! wait_for window_shown || ! wait_until_home; then
    echo "FAIL: a double-click on the notification icon did not bring the window back"
    exit 1
fi
activate_window

xdotool key --clearmodifiers alt+k
if ! wait_for '! kill -0 "$PROGRAM_PID"'; then
    echo "FAIL: the program still runs ten seconds after Alt+K"
    kill "$PROGRAM_PID"
    exit 1
fi
program_status=0
wait "$PROGRAM_PID" || program_status=$?
if [ "$program_status" -ne 0 ]; then
    echo "FAIL: after Alt+K the program ended with status $program_status"
    status=1
fi
exit "$status"
