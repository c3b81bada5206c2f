#!/usr/bin/env bash
# The program's command line is answered before Qt starts: --version prints the project's version
# and --help a usage, with status 0; any other argument is refused on standard error with status
# 2. There is no display, and Qt is told to use X: a program that started Qt, for a window or to
# read its own options, would fail instead of answering. Without an argument it fails politely.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
program=$1
version=$2
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# Runs the program with the arguments and no display; sets OUT, ERR and CODE.
run() {
    local errors
    errors=$(mktemp)
    CODE=0
    OUT=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" 2>"$errors") ||
        CODE=$?
    ERR=$(cat "$errors")
    rm -f "$errors"
}

run --version
[ "$CODE" = 0 ] || fail "--version ended with status $CODE: $ERR"
[ "$OUT" = "Barvohm $version" ] || fail "--version printed \"$OUT\", not \"Barvohm $version\""
[ -z "$ERR" ] || fail "--version wrote to standard error: $ERR"

run --help
[ "$CODE" = 0 ] || fail "--help ended with status $CODE: $ERR"
[ "$(head -n 1 <<<"$OUT")" = "Usage: barvohm [--help | --version]" ] ||
    fail "--help does not start with the usage: $(head -n 1 <<<"$OUT")"
for option in --help --version LC_NUMERIC QT_QPA_PLATFORM; do
    grep -q -- "$option" <<<"$OUT" || fail "--help does not mention $option"
done
long=$(awk 'length > 80' <<<"$OUT")
[ -z "$long" ] || fail "--help has lines over 80 columns: $long"
[ -z "$ERR" ] || fail "--help wrote to standard error: $ERR"

# Both known: the first is answered.
run --version --help
[[ $CODE = 0 && $OUT = "Barvohm $version" ]] || fail "--version --help printed \"$OUT\""

# Qt's own options are refused too: the program has no use for them.
refused() {
    local unknown=$1
    shift
    run "$@"
    [ "$CODE" = 2 ] || fail "\"$*\" ended with status $CODE, not 2"
    [ -z "$OUT" ] || fail "\"$*\" printed \"$OUT\" on standard output"
    grep -qF "barvohm: unknown argument '$unknown'" <<<"$ERR" ||
        fail "\"$*\" did not name '$unknown' as unknown: $ERR"
    grep -qF "Try 'barvohm --help'" <<<"$ERR" || fail "\"$*\" did not point to --help: $ERR"
}
refused file.txt file.txt
refused -platform -platform offscreen
refused --versio --versio
refused -h -h
refused "" ""
refused extra --help extra

# An answer that cannot be written is a failure.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version >/dev/full 2>/dev/null ||
    code=$?
[ "$code" = 1 ] || fail "--version into a full device ended with status $code, not 1"

# Without a display the window's start says so in one line, with the way to a virtual one, and
# ends with status 1 rather than Qt's abort. Any other failure of the platform keeps Qt's words.
# Usage: start_without_display EXPECTED_STATUS EXPECTED_LINE [VARIABLE=VALUE | -u VARIABLE]...
start_without_display() {
    local expected_status=$1
    local expected_line=$2
    shift 2
    local errors
    errors=$(mktemp)
    CODE=0
    (ulimit -c 0 && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" \
        timeout 20 "$program") >/dev/null 2>"$errors" || CODE=$?
    ERR=$(cat "$errors")
    rm -f "$errors"
    [ "$CODE" = "$expected_status" ] || fail "started with $*: status $CODE, not $expected_status: $ERR"
    if [ -n "$expected_line" ]; then
        [ "$ERR" = "$expected_line" ] || fail "started with $*: \"$ERR\", not \"$expected_line\""
    elif grep -q "xvfb-run" <<<"$ERR"; then
        fail "started with $*: told of a display: $ERR"
    fi
}
no_display_line="barvohm: the window needs a display and none answers (DISPLAY, WAYLAND_DISPLAY);\
 on a virtual display: xvfb-run barvohm"
start_without_display 1 "$no_display_line"
start_without_display 1 "$no_display_line" DISPLAY=:7391
start_without_display 134 "" QT_QPA_PLATFORM=nonesuch

[ "$status" = 0 ] && echo "PASS"
exit "$status"
