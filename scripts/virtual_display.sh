# Runs the built program on a virtual X display of its own, with a window manager so that the
# window gets the focus and Alt+F4 closes it. To be sourced; needs Xvfb, openbox and xdotool.
# Each function says what failed on standard error before it returns a failure.

# Ends the test as skipped (status 77, as CTest is told) when one of the named tools is missing.
skip_unless_installed() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed: skipped"
            exit 77
        fi
    done
}

# Starts Xvfb on a free display and a window manager on it, and exports DISPLAY. The screen is
# 800 x 600 pixels unless VIRTUAL_SCREEN gives Xvfb another, such as 1600x1200x24.
# Xvfb is told not to reset when its last client leaves, since a connection made during the reset
# fails: the wait below asks the display for the window manager with xprop, and when xprop came
# and went before the window manager had connected, the window manager could not open the display.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    local xvfb_log
    xvfb_log=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-800x600x24}" -nolisten tcp -noreset \
        3>"$number_file" >"$xvfb_log" 2>&1 &
    XVFB_PID=$!
    local tries=0
    until [ -s "$number_file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$xvfb_log" >&2
            rm -f "$number_file" "$xvfb_log"
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
    rm -f "$number_file"

    local wm_log
    wm_log=$(mktemp)
    openbox --sm-disable >"$wm_log" 2>&1 &
    WM_PID=$!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 "$WM_PID" 2>/dev/null; then
            echo "the window manager did not start on $DISPLAY (Xvfb $(kill -0 "$XVFB_PID" 2>/dev/null &&
                echo still runs || echo has ended)):" >&2
            cat "$wm_log" >&2
            echo "Xvfb's output:" >&2
            cat "$xvfb_log" >&2
            rm -f "$wm_log" "$xvfb_log"
            return 1
        fi
        sleep 0.1
    done
    rm -f "$wm_log" "$xvfb_log"
}

stop_virtual_display() {
    kill "${WM_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
    wait "${WM_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
}

# Starts the program, given as a command line that ends with the program file, and sets
# PROGRAM_PID, WINDOW_CAPTION, WINDOW_ID and WINDOW_HOME, its place, once its window is active,
# which it waits for WINDOW_WAIT seconds, 20 unless set.
# The caption, "Barvohm" and the version's major.minor, comes from what the program's --version
# prints.
start_program() {
    local version major minor
    # A Windows program ends its lines with CR LF.
    if ! version=$("$@" --version) || [[ ! ${version%$'\r'} =~ ([0-9]+)\.([0-9]+)\.[0-9]+$ ]]; then
        echo "\"$* --version\" did not print a version: \"${version:-}\"" >&2
        return 1
    fi
    major=${BASH_REMATCH[1]}
    minor=${BASH_REMATCH[2]}
    WINDOW_CAPTION="Barvohm $major.$minor"
    WINDOW_NAME_PATTERN="^Barvohm $major\\.$minor\$"

    QT_QPA_PLATFORM=xcb "$@" &
    PROGRAM_PID=$!
    local seconds=${WINDOW_WAIT:-20}
    WINDOW_ID=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "$WINDOW_NAME_PATTERN" |
        head -n 1) || true
    if [ -z "$WINDOW_ID" ]; then
        if kill -0 "$PROGRAM_PID" 2>/dev/null; then
            echo "the window \"$WINDOW_CAPTION\" did not appear within $seconds seconds" >&2
            kill "$PROGRAM_PID"
        else
            local status=0
            wait "$PROGRAM_PID" || status=$?
            echo "the program ended with status $status before its window \"$WINDOW_CAPTION\" appeared" >&2
        fi
        return 1
    fi
    activate_window || return 1
    WINDOW_HOME=$(window_place)
}

# Makes the window active and waits for it to hold the keyboard focus. The desktop marks a window
# active at once, but a program that takes the focus itself (Qt and Wine ask to) gets it only when
# it comes to the desktop's message: keys typed before then are lost, as seen under Wine on a busy
# machine.
activate_window() {
    if ! timeout 10 xdotool windowactivate --sync "$WINDOW_ID"; then
        echo "the window \"$WINDOW_CAPTION\" ($WINDOW_ID) did not become active within 10 seconds" >&2
        return 1
    fi
    if ! wait_for '[ "$(xdotool getwindowfocus)" = "$WINDOW_ID" ]'; then
        echo "the window \"$WINDOW_CAPTION\" ($WINDOW_ID) is active but has no keyboard focus" \
            "after 10 seconds; the focus is on $(xdotool getwindowfocus)" >&2
        return 1
    fi
}

# Waits up to ten seconds for a condition to hold: a command line, given in single quotes so that
# what it substitutes is worked out afresh on each try.
wait_for() {
    for _ in $(seq 100); do
        eval "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

window_shown() { xdotool search --onlyvisible --name "$WINDOW_NAME_PATTERN"; }

# Prints where the window stands on the screen; run in $(...).
window_place() {
    if ! xdotool getwindowgeometry "$WINDOW_ID" | grep Position; then
        echo "no position for the window $WINDOW_ID" >&2
        return 1
    fi
}

# Waits for the window to stand where it first appeared: a desktop may slide a restored window back
# from where its icon was, and a click during the slide misses.
wait_until_home() {
    if ! wait_for '[ "$(window_place)" = "$WINDOW_HOME" ]'; then
        echo "the window stands at $(window_place), not at $WINDOW_HOME" >&2
        return 1
    fi
}

# Waits for the hidden window to have lost the keyboard focus in the program's eyes. Qt takes the
# loss in a tenth of a second after the X server reports it, so that a focus that merely passes
# to another of the program's windows does not count, and then closes any menu that is open: a
# right click on the icon in that moment, which only a script is quick enough to make, opens a
# menu that at once closes again.
wait_until_unfocused() {
    if ! wait_for '[ "$(xdotool getwindowfocus)" != "$WINDOW_ID" ]'; then
        echo "the hidden window $WINDOW_ID still holds the keyboard focus after 10 seconds" >&2
        return 1
    fi
    sleep 0.5
}

# Types the text into the focused entry field and presses Enter.
enter_value() {
    if ! xdotool type --delay 40 "$1" || ! xdotool key Return; then
        echo "could not type \"$1\" and Enter into the window" >&2
        return 1
    fi
}

# Writes a PNG picture of the window's client area to $1.
capture_window() {
    if ! import -window "$WINDOW_ID" "png:$1"; then
        echo "could not capture the window $WINDOW_ID into $1" >&2
        return 1
    fi
}

# Closes the window with Alt+F4 and sets PROGRAM_STATUS to the program's exit status; 124 if it
# has not ended within ten seconds.
# shellcheck disable=SC2034
close_with_alt_f4() {
    if ! xdotool key --clearmodifiers alt+F4; then
        echo "could not press Alt+F4" >&2
        return 1
    fi
    local tries=0
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            kill "$PROGRAM_PID"
            wait "$PROGRAM_PID" 2>/dev/null || true
            PROGRAM_STATUS=124
            return
        fi
        sleep 0.1
    done
    PROGRAM_STATUS=0
    wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
}
