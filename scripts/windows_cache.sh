# Where the Windows build keeps what it makes once and later runs reuse, outside the work tree:
# Debian's Qt source with the Qt cross-built from it, GoogleTest cross-built, and the Wine prefix.
# To be sourced.
WINDOWS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/barvohm
WINDOWS_QT=$WINDOWS_CACHE/qt-win
WINDOWS_QT_PREFIX=$WINDOWS_QT/install
WINDOWS_GTEST_PREFIX=$WINDOWS_CACHE/googletest-win
export WINEPREFIX=${WINEPREFIX:-$WINDOWS_CACHE/wine}
# Debian's wine64 package has the loader here; the wine package would add it to PATH.
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)

# The Qt install is complete once its last step has written this mark.
windows_qt_built() { [ -f "$WINDOWS_QT_PREFIX/.complete" ]; }
