#!/usr/bin/env bash
# Runs a window test program as it would run on one of the desktops of scripts/desktops.sh, at 1 or
# 2 times the scale: offscreen where Qt honours the desktop there, else on a virtual X display of
# its own. The test learns the desktop's name from BARVOHM_TEST_DESKTOP. Exits 77, which CTest
# counts as skipped, when what the desktop needs is not installed.
# Usage: on_desktop.sh DESKTOP SCALE PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/fail_loudly.sh"
source "$here/../../scripts/virtual_display.sh"
source "$here/../../scripts/desktops.sh"
desktop=$1
scale=$2
shift 2

config=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$config"' EXIT
# A desktop that needs what is not installed is skipped; an unknown one is a fault.
use_desktop "$desktop" "$config" || { status=$?; [ $status -eq 1 ] && exit 77; exit $status; }
export BARVOHM_TEST_DESKTOP=$desktop
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale

if [ "$DESKTOP_NEEDS_DISPLAY" = no ]; then
    # A screen that holds the window at either scale: on a smaller one the pointer could not reach
    # its top.
    echo '{"screens": [{"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1200}]}' \
        >"$config/screen.json"
    export QT_QPA_PLATFORM=offscreen:configfile=$config/screen.json
else
    skip_unless_installed Xvfb openbox xprop
    # The window and its lists fit at either scale.
    [ "$scale" = 1 ] || export VIRTUAL_SCREEN=1600x1200x24
    start_virtual_display
    export QT_QPA_PLATFORM=xcb
fi
"$@"
