#!/usr/bin/env bash
# Builds Barvohm for 64-bit Windows with MinGW-w64 and makes the release folder and its zip,
# build/windows/release/barvohm-VERSION-windows-x86_64[.zip]: barvohm.exe with the Qt DLLs, the
# platform plugin, the Windows style and the MinGW run-time DLLs that they need, so that it runs
# on a Windows with nothing installed, and in licences/ the notices that they owe. The first run
# cross-builds Qt into the cache (scripts/windows_qt.sh), which takes hours; later runs take
# minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
source scripts/windows_cache.sh
source scripts/windows_build.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

scripts/windows_qt.sh
configure_windows build/windows
nice -n 10 cmake --build build/windows -j2

version=$(sed -n 's/^#define BARVOHM_VERSION "\(.*\)"$/\1/p' build/windows/resources/version/version.h)
name=barvohm-$version-windows-x86_64
release=build/windows/release/$name
rm -rf build/windows/release
mkdir -p "$release/platforms" "$release/styles"
cp build/windows/window/barvohm.exe "$release/"
# Qt looks for its plugins in these folders beside the program. Every file copied from elsewhere
# is noted in "shipped", for the notices it owes.
shipped=("$WINDOWS_QT_PREFIX/plugins/platforms/qwindows.dll"
    "$WINDOWS_QT_PREFIX/plugins/styles/qwindowsvistastyle.dll")
cp "${shipped[0]}" "$release/platforms/"
cp "${shipped[1]}" "$release/styles/"

# The DLLs that the files in the folder import, and theirs in turn, from the cross-built Qt and
# the MinGW run-time; every other DLL they import is part of Windows.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
sources=("$WINDOWS_QT_PREFIX/bin" "$runtime" /usr/x86_64-w64-mingw32/lib)
copied=1
while [ "$copied" -eq 1 ]; do
    copied=0
    while read -r dll; do
        [ -e "$release/$dll" ] && continue
        for folder in "${sources[@]}"; do
            if [ -f "$folder/$dll" ]; then
                cp "$folder/$dll" "$release/"
                shipped+=("$folder/$dll")
                copied=1
                break
            fi
        done
    done < <(find "$release" \( -name '*.exe' -o -name '*.dll' \) \
        -exec x86_64-w64-mingw32-objdump -p {} + | awk '/DLL Name:/ { print $3 }' | sort -u)
done
x86_64-w64-mingw32-strip "$release"/*.exe "$release"/*.dll "$release"/*/*.dll
scripts/windows_notices.sh "$release" "$WINDOWS_QT_PREFIX" "$WINDOWS_QT/src" "${shipped[@]}"

(cd build/windows/release && zip -qr -X "$name.zip" "$name")
echo "Made $release and $release.zip ($(du -k "$release.zip" | cut -f1) KiB):"
(cd "$release" && find . -type f | sort | sed 's/^\.\//  /')
