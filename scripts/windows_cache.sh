# Where the Windows build keeps what it makes once and later runs reuse, outside the work tree:
# Debian's Qt source with the Qt cross-built from it, GoogleTest cross-built, and the Wine prefix.
# To be sourced; the scripts that source it use what it sets.
# shellcheck disable=SC2034
WINDOWS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/barvohm
WINDOWS_QT=$WINDOWS_CACHE/qt-win
WINDOWS_QT_PREFIX=$WINDOWS_QT/install
WINDOWS_GTEST_PREFIX=$WINDOWS_CACHE/googletest-win
export WINEPREFIX=${WINEPREFIX:-$WINDOWS_CACHE/wine}
# Debian's wine64 package has the loader here; the wine package would add it to PATH.
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Ends the Wine processes of the prefix, its desktop among them: before the virtual display they
# draw on goes, or they complain that their X connection broke.
stop_wine() { "$WINESERVER" -k 2>/dev/null || true; }

# The Qt install is complete once its last step has written this mark.
windows_qt_built() { [ -f "$WINDOWS_QT_PREFIX/.complete" ]; }
