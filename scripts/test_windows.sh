#!/usr/bin/env bash
# The Windows tests, run by scripts/test.sh; they install nothing. With MinGW-w64 and Wine: the
# release's licence notices. With the cross-built Qt in the cache: the Windows build that
# scripts/windows.sh makes, its core and resource tests under Wine, and the release's program
# under Wine on a virtual display. With MinGW-w64 and Wine but no Qt yet: the core's tests under
# Wine, and one line says what was skipped. Without them: one line.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/windows_cache.sh
source scripts/windows_build.sh
building="scripts/windows.sh builds it (52 minutes of processor time the first time)"

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ ! -x "$WINE" ]; then
    echo "Skipped the Windows tests: MinGW-w64 and Wine are not installed;" \
        "scripts/windows.sh installs them and builds the cross-built Qt"
    exit 0
fi
# The release's licence notices, gathered from the MinGW run-time's packages and a stand-in Qt.
tests/windows/notices_test.sh
if ! windows_qt_built; then
    configure_windows build/windows-core -DBARVOHM_WINDOW=OFF
    nice -n 10 cmake --build build/windows-core -j2
    ctest --test-dir build/windows-core --output-on-failure --timeout 300
    echo "Skipped the Windows program's tests: no cross-built Qt in $WINDOWS_QT_PREFIX; $building"
    exit 0
fi
scripts/windows.sh
ctest --test-dir build/windows --output-on-failure --timeout 300
tests/windows/program_test.sh build/windows/release/barvohm-*-windows-x86_64.zip
