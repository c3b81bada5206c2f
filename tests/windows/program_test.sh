#!/usr/bin/env bash
# The Windows program of the release folder under Wine, on a virtual display of the test's own,
# with only what the folder holds: its window "Barvohm 1.0" shows; 4,7K typed into its field and
# Enter turn the swatches yellow, violet, red and gold from left to right; Alt+K (the Konec
# button) ends it with status 0.
# Usage: program_test.sh RELEASE_FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
release=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
source "$(dirname "$0")/../window/swatch_check.sh"
wine=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine.sh

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display
# Wine's first start of the program in a fresh prefix takes longer than a native start.
WINDOW_WAIT=60 start_program "$wine" "$release/barvohm.exe"
echo "the window \"$WINDOW_CAPTION\" is shown"

status=0
enter_value "4,7k"
expect_swatches "$work" "FFFF00 800080 FF0000 DDC080" 800000 || status=1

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
