#!/usr/bin/env bash
# The built program started twice on a virtual display: the second window opens lower and further
# right than the first by at least the first's title bar height, which stays in sight.
# Usage: second_start_on_xvfb.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool xprop xwininfo

fail() {
    echo "FAIL: $*"
    exit 1
}
# The starts count each other through lock files in the user's runtime directory: one of the
# test's own, so that the program started by another test does not count.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'kill "${PROGRAM_PID:-}" "${SECOND_PID:-}" 2>/dev/null || true; stop_virtual_display
    rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_virtual_display
start_program "$program"
first=$WINDOW_ID
QT_QPA_PLATFORM=xcb "$program" &
SECOND_PID=$!
second_window() { xdotool search --onlyvisible --name "$WINDOW_NAME_PATTERN" | grep -vx "$first"; }
wait_for second_window || fail "the second window did not appear"
second=$(second_window)
sleep 0.5

# The client area's top-left corner on the screen, as "x y".
corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x, y }'
}
read -r first_x first_y < <(corner "$first")
read -r second_x second_y < <(corner "$second")
# _NET_FRAME_EXTENTS: left, right, top, bottom.
title_bar=$(xprop -id "$first" _NET_FRAME_EXTENTS | awk -F '[=,]' '{ print $4 + 0 }')
[ "$title_bar" -gt 0 ] || fail "the window manager reports no title bar"
dx=$((second_x - first_x))
dy=$((second_y - first_y))
[ "$dx" -eq "$dy" ] || fail "the second window is offset by $dx across but $dy down"
[ "$dy" -ge "$title_bar" ] ||
    fail "the second window is $dy pixels lower, it hides the first's $title_bar pixel title bar"
echo "PASS: offset by $dy pixels, the title bar is $title_bar"
