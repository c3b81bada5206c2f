#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows once, into the cache (scripts/windows_cache.sh): Debian's own
# source of the host Qt's version, fetched with apt-get source, which checks it against the
# signed archive index; only Core, Gui, Widgets, the Windows platform plugin and the Windows
# style, release, without OpenGL, examples or tests. The host Qt's moc, rcc and uic serve the
# build. An interrupted build goes on where it stopped. Hours on two cores: its log is
# build.log in the cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
source scripts/windows_cache.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
if windows_qt_built; then
    exit 0
fi
repo=$PWD
mkdir -p "$WINDOWS_QT"
cd "$WINDOWS_QT"

# Source entries for the mirror and suite that apt takes the host Qt from, in a file of their own.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
if [ ! -d src ]; then
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $version"; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "No source entries for Debian's Qt; run this script as root to add them" >&2
            exit 1
        fi
        read -r mirror suite < <(apt-cache policy qt6-base-dev |
            awk '$1 ~ /^[0-9]+$/ && $2 ~ /^https?:/ { split($3, s, "/"); print $2, s[1]; exit }')
        cat >/etc/apt/sources.list.d/barvohm-deb-src.sources <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        apt-get update -qq
    fi
    apt-get source --download-only "qt6-base=$version"
    dpkg-source -x qt6-base_*.dsc src
fi

# Debian's source leaves out the Wintab headers (tablets) by licence: no tablet events. The build
# keeps its own copy of the toolchain file: it outlives the work tree that started it.
if [ ! -f build/build.ninja ]; then
    cp "$repo/cmake/mingw-w64-x86_64.cmake" toolchain.cmake
    cmake -S src -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_QT/toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_QT_PREFIX" -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF >configure.log
fi
echo "Building Qt for Windows; the log is $WINDOWS_QT/build.log"
nice -n 19 cmake --build build -j2 >>build.log 2>&1
cmake --install build >>build.log
touch "$WINDOWS_QT_PREFIX/.complete"
