# How the Windows build is made: GoogleTest cross-built once into the cache from Debian's source
# of it, and the project configured with the MinGW-w64 toolchain file, the cross-built Qt and
# Wine as the emulator that runs the tests. To be sourced after scripts/windows_cache.sh.

build_windows_googletest() {
    [ -f "$WINDOWS_GTEST_PREFIX/.complete" ] && return 0
    local build=$WINDOWS_CACHE/googletest-win-build
    cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_GTEST_PREFIX" -DBUILD_GMOCK=OFF >/dev/null
    nice -n 10 cmake --build "$build" -j2
    cmake --install "$build" >/dev/null
    touch "$WINDOWS_GTEST_PREFIX/.complete"
}

# Configures the Windows build in the folder $1, with the CMake options that follow. A build
# without the window leaves the Qt host paths unused, which CMake is told not to warn of.
configure_windows() {
    local folder=$1
    shift
    build_windows_googletest
    cmake --no-warn-unused-cli -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBARVOHM_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_FIND_ROOT_PATH="$WINDOWS_QT_PREFIX;$WINDOWS_GTEST_PREFIX" \
        -DCMAKE_PREFIX_PATH="$WINDOWS_QT_PREFIX;$WINDOWS_GTEST_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine.sh" "$@" >/dev/null
}
