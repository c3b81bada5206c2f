#!/usr/bin/env bash
# The built program with a real notification area (trayer) on a virtual display. Before the area
# starts, "< Skryj >" minimises the window, which the desktop restores. Then "< Skryj >" puts the
# icon there and hides the window; a single click on the icon changes nothing, a double-click
# brings the window back where it was, normal and active. When the area ends while the window is
# hidden, the window comes back. A right click opens the menu, whose "Zrušit " leaves the program
# hidden and whose "Konec  " ends it with status 0 and no icon left behind. With no session bus
# named, as here, the program starts none: nothing of it is left running, nothing is written under
# its home's .dbus.
# Usage: tray_on_xvfb.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
source "$(dirname "$0")/../../scripts/virtual_display.sh"
skip_unless_installed Xvfb openbox xdotool trayer

trayer_log=$(mktemp)
program_home=$(mktemp -d)
trap 'kill "${TRAYER_PID:-}" "${PROGRAM_PID:-}" $(left_behind) 2>/dev/null || true; stop_virtual_display; rm -rf "$trayer_log" "$program_home"' EXIT
start_virtual_display
fail() {
    echo "FAIL: $*"
    exit 1
}
# The processes that the program started and that outlived it: they have its home.
left_behind() {
    grep -lzx "HOME=$program_home" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
start_program env HOME="$program_home" "$program"

window_hidden() { ! window_shown; }
program_windows() { xdotool search --onlyvisible --classname '^barvohm$'; }
window_state() { xprop -id "$WINDOW_ID" WM_STATE | sed -n 's/.*window state: //p'; }
# The icon is the program's one window with the tip as its name that is mapped in the tray.
icon_window() {
    local window
    for window in $(program_windows); do
        [ "$(xdotool getwindowname "$window")" = Barvohm ] && echo "$window" && return
    done
    return 0
}
# The button is clicked where it stands once the window is back in its place: a window that the
# program has just shown again may still be on its way there.
hide_into_tray() {
    wait_until_home || fail "the window is not in its place to click \"< Skryj >\""
    xdotool mousemove --window "$WINDOW_ID" 228 316 click 1  # "< Skryj >"
    wait_for window_hidden ||
        fail "the window is still shown after \"< Skryj >\": $(window_state), $(window_place)"
    wait_for '[ -n "$(icon_window)" ]' || fail "no icon in the notification area"
    ICON_ID=$(icon_window)
}
open_menu() {
    wait_until_unfocused || fail "the program kept the focus"
    xdotool mousemove --window "$ICON_ID" 8 8 click 3
    # The menu is a second visible window of the program.
    wait_for '[ "$(program_windows | wc -l)" -ge 2 ]' ||
        fail "no menu after a right click on the icon"
}

xdotool mousemove --window "$WINDOW_ID" 228 316 click 1  # "< Skryj >", with no area yet
wait_for '[ "$(window_state)" = Iconic ]' ||
    fail "without a notification area the window is $(window_state)"
# As a taskbar does.
xdotool windowactivate "$WINDOW_ID"
wait_for '[ "$(window_state)" = Normal ]' || fail "the desktop could not restore the window"
wait_until_home || fail "the window did not come back to its place"

start_trayer() {
    trayer --edge top --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
        --transparent false >"$trayer_log" 2>&1 &
    TRAYER_PID=$!
    if ! timeout 20 xdotool search --sync --onlyvisible --class '^trayer$' >/dev/null; then
        kill -0 "$TRAYER_PID" 2>/dev/null || echo "trayer ended; its output:"
        cat "$trayer_log"
        fail "trayer's notification area did not appear within 20 seconds"
    fi
}
start_trayer

hide_into_tray
xdotool mousemove --window "$ICON_ID" 8 8 click 1
# Past the double-click interval.
sleep 1
window_hidden || fail "a single click on the icon brought the window back"
xdotool mousemove --window "$ICON_ID" 8 8 click --repeat 2 --delay 60 1
wait_for window_shown || fail "a double-click on the icon did not bring the window back"
[ "$(window_state)" = Normal ] || fail "the window came back $(window_state)"
wait_for '[ "$(xdotool getactivewindow)" = "$WINDOW_ID" ]' ||
    fail "the window came back inactive"
wait_for '[ -z "$(icon_window)" ]' || fail "the icon stayed after the window came back"
wait_until_home || fail "the window did not come back to its place"

hide_into_tray
kill "$TRAYER_PID"
wait "$TRAYER_PID" 2>/dev/null || true
wait_for window_shown || fail "the window stayed hidden when the notification area ended"
start_trayer

hide_into_tray
open_menu
xdotool key Down Return  # "Zrušit "
sleep 0.5
kill -0 "$PROGRAM_PID" || fail "\"Zrušit \" ended the program"
window_hidden || fail "\"Zrušit \" showed the window"
[ -n "$(icon_window)" ] || fail "\"Zrušit \" removed the icon"

open_menu
xdotool key Up Return  # "Konec  ", the last item
wait_for '! kill -0 "$PROGRAM_PID"' || fail "\"Konec  \" did not end the program"
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -z "$(icon_window)" ] || fail "an icon is left in the notification area"
for pid in $(left_behind); do
    fail "the program left behind: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
done
[ ! -e "$program_home/.dbus" ] || fail "the program wrote $(find "$program_home/.dbus")"
echo "PASS"
