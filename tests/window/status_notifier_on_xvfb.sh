#!/usr/bin/env bash
# The built program on a virtual display whose notification area is a StatusNotifierItem host, as
# on Plasma and with GNOME's AppIndicator extension, on a session bus of the test's own. The host
# starts after the program, as a desktop's panel may: before it, "< Skryj >" minimises; once it
# runs, the icon goes to it. Such a host reports a click but never a double-click, so a click on
# the icon brings the window back, normal and active. A host that draws the icon's menu itself
# reads it over DBusMenu: it offers "Zobrazit", which restores. When the host ends while the
# window is hidden, the window comes back. A right click on the icon opens the program's menu,
# whose "Konec  " ends the program.
# Usage: status_notifier_on_xvfb.sh PROGRAM HOST
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
host=$2
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool xprop dbus-daemon

fail() {
    echo "FAIL: $*"
    exit 1
}

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS
BUS_PID=$(sed -n 2p <<<"$bus")
host_log=$(mktemp)
trap 'kill "${PROGRAM_PID:-}" "${host_pid:-}" "$BUS_PID" 2>/dev/null || true; stop_virtual_display; rm -f "$host_log"' EXIT
start_virtual_display

# Bash forgets a coprocess's PID once it has ended: the host's is kept apart, and what the host
# says on standard error is kept for the failure's report.
start_host() {
    coproc HOST { exec "$host" 2>>"$host_log"; }
    # shellcheck disable=SC2153 # coproc sets HOST_PID
    host_pid=$HOST_PID
    host_says ready
}
# The host's next line, within ten seconds, matched against the pattern $1.
host_says() {
    local line
    IFS= read -r -t 10 line <&"${HOST[0]}" ||
        fail "the host said nothing, waiting for: $1; $(host_state)"
    # shellcheck disable=SC2053
    [[ "$line" == $1 ]] || fail "the host said \"$line\", not \"$1\""
}
host_state() {
    kill -0 "$host_pid" 2>/dev/null && echo -n "the host runs" || echo -n "the host has ended"
    [ ! -s "$host_log" ] || echo -n ", saying: $(paste -sd ' ' "$host_log")"
}
tell_host() { echo "$1" >&"${HOST[1]}"; }
window_state() { xprop -id "$WINDOW_ID" WM_STATE | sed -n 's/.*window state: //p'; }
program_windows() { xdotool search --onlyvisible --classname '^barvohm$'; }
# Each of the program's windows, shown or not, with its name and map state, and whether the program
# still runs: what a failure to show the menu leaves to go on.
program_state() {
    local window
    for window in $(xdotool search --classname '^barvohm$'); do
        xwininfo -id "$window" | sed -n 's/^xwininfo: Window id: //p; s/^ *Map State: //p' | paste -sd ' '
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null && echo "the program runs" || echo "the program has ended"
}
click_skryj() { xdotool mousemove --window "$WINDOW_ID" 228 316 click 1; }
hide_into_the_host() {
    click_skryj
    wait_for '! window_shown' || fail "the window is still shown after \"< Skryj >\""
    host_says "registered ?*"
}
expect_restored() {
    wait_for window_shown || fail "$1 did not bring the window back"
    [ "$(window_state)" = Normal ] || fail "the window came back $(window_state)"
    wait_for '[ "$(xdotool getactivewindow)" = "$WINDOW_ID" ]' ||
        fail "the window came back inactive"
    wait_until_home || fail "the window did not come back to its place"
}

start_program "$program"
click_skryj
wait_for '[ "$(window_state)" = Iconic ]' ||
    fail "without a notification area the window is $(window_state)"
xdotool windowactivate "$WINDOW_ID"
wait_for '[ "$(window_state)" = Normal ]' || fail "the desktop could not restore the window"
wait_until_home || fail "the window did not come back to its place"

start_host
hide_into_the_host
tell_host activate
host_says "done"
expect_restored "a click on the icon"

hide_into_the_host
tell_host menu
host_says "menu|Zrušit |Zobrazit|Konec  "
tell_host "choose Zobrazit"
host_says "done"
expect_restored "\"Zobrazit\" in the host's menu"

hide_into_the_host
kill -0 "$host_pid" || fail "the host ended before it was told to; $(host_state)"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true
wait_for window_shown || fail "the window stayed hidden when the host ended"
wait_until_home || fail "the window did not come back to its place"

start_host
hide_into_the_host
wait_until_unfocused || fail "the program kept the focus"
tell_host context
host_says "done"
# The menu is the program's one visible window.
wait_for '[ -n "$(program_windows)" ]' ||
    fail "no menu after a right click on the icon; the program's windows: $(program_state | paste -sd ,)"
window_shown >/dev/null && fail "the right click showed the window"
xdotool key Up Return  # "Konec  ", the last item
wait_for '! kill -0 "$PROGRAM_PID"' || fail "\"Konec  \" did not end the program"
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
