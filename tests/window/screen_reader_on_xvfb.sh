#!/usr/bin/env bash
# The built program as a screen reader on Linux finds it: through AT-SPI, on an accessibility bus
# of the test's own that a private session bus starts, with the screen reader's switch turned on as
# a screen reader turns it on. screen_reader_check.py checks the roles, names and actions.
# Usage: screen_reader_on_xvfb.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
check=$(dirname "$0")/screen_reader_check.py
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher
# Debian's Python, which has the AT-SPI client.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || {
    echo "pyatspi is not installed: skipped"
    exit 77
}

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS
BUS_PID=$(sed -n 2p <<<"$bus")
trap 'kill "${PROGRAM_PID:-}" "${LAUNCHER_PID:-}" "$BUS_PID" 2>/dev/null || true; stop_virtual_display' EXIT
start_virtual_display
/usr/libexec/at-spi-bus-launcher --launch-immediately &
LAUNCHER_PID=$!
wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress' ||
    { echo "FAIL: the accessibility bus did not start"; exit 1; }
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null

start_program "$program"
enter_value "4,6K"
"$python" "$check" "$WINDOW_CAPTION"
echo "PASS"
