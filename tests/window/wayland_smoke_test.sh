#!/usr/bin/env bash
# The built program on Wayland, under weston: its window shows, 4,7K typed into its field and
# Enter turn the swatches yellow, violet, red and gold from left to right, and Alt+K ("Konec")
# ends it with status 0. Weston runs on its X11 back end inside a virtual display, which hands the
# display's keyboard on to the focused Wayland window: its headless back end has no input device
# to type with.
# Usage: wayland_smoke_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool import convert weston
[ -e "$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platforms/libqwayland-generic.so" ] || {
    echo "Qt's Wayland platform is not installed: skipped"
    exit 77
}
source "$(dirname "$0")/swatch_check.sh"

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "${PROGRAM_PID:-}" 2>/dev/null || true; [ -z "${WESTON_PID:-}" ] || kill -- "-$WESTON_PID" 2>/dev/null || true; stop_virtual_display; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
start_virtual_display

export XDG_RUNTIME_DIR=$work
# In a process group of its own, which ends with the clients that weston starts; their output goes
# to the log too, so that a client slow to end keeps no pipe of the caller's open.
setsid weston --backend=x11-backend.so --socket=wayland-barvohm --width=640 --height=480 \
    --idle-time=0 --log="$work/weston.log" >>"$work/weston.log" 2>&1 &
WESTON_PID=$!
wait_for '[ -S "$work/wayland-barvohm" ]' || {
    cat "$work/weston.log"
    fail "weston did not start"
}
# The compositor's output is a window of the virtual display; the program's window is drawn in it.
WINDOW_ID=$(timeout 20 xdotool search --sync --onlyvisible --classname '^weston' | head -n 1)
[ -n "$WINDOW_ID" ] || fail "weston's output did not appear"

WAYLAND_DISPLAY=wayland-barvohm QT_QPA_PLATFORM=wayland "$program" &
PROGRAM_PID=$!
# At start the bands read black, black, brown, gold.
wait_for 'capture_window "$work/start.png" &&
    [ "$(colour_columns "$work/start.png" 800000 | cut -d" " -f1)" -ge 150 ]' ||
    fail "the window did not show on Wayland"
xdotool windowactivate --sync "$WINDOW_ID" >/dev/null 2>&1 || true
enter_value "4,7k"
expect_swatches "$work" "FFFF00 800080 FF0000 DDC080" 800000 || fail "the bands did not follow"
xdotool key --clearmodifiers alt+k
wait_for '! kill -0 "$PROGRAM_PID"' || fail "Alt+K did not end the program"
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
