#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (scripts/windows_cache.sh), made
# on the first run, quietly: no debug channels, no offer to install Mono or Gecko. The CMake
# emulator of the Windows build, and the tests' way to start the program.
# Usage: wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/windows_cache.sh"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
# The host's Qt settings mean nothing to the Windows Qt, and an xcb platform would stop it.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH
# Made once, under a lock: the tests start several programs at a time. The prefix is complete
# only once its wineserver has ended and written the registry: a program started before then
# finds the prefix half made, and Wine makes it again, slowly, with windows of its own on the
# display. The mark says it is complete.
mkdir -p "$WINDOWS_CACHE"
flock "$WINDOWS_CACHE/wine.lock" sh -c \
    '[ -f "$WINEPREFIX/.complete" ] || { "$1" wineboot --init && "$2" -w && touch "$WINEPREFIX/.complete"; }' \
    sh "$WINE" "$WINESERVER"
exec "$WINE" "$@"
