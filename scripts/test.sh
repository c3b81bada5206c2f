#!/usr/bin/env bash
# Builds Barvohm out of tree and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
source scripts/fuzz_build.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
# The tests install nothing: a test that finds a package missing fails or skips.
export BARVOHM_NO_INSTALL=1

# Each step's wall time, to see where a run spends its time.
step_start=$SECONDS
step_done() {
    echo "== $1: $((SECONDS - step_start)) s"
    step_start=$SECONDS
}

# Every shell script, its settings in .shellcheckrc.
find . -path ./build -prune -o -name '*.sh' -print0 | xargs -0 shellcheck .ci/run
step_done shellcheck

# Every build compiles through ccache where it is installed (CMake reads the variable when it
# first configures a build): a second run recompiles only what changed. ccache takes an object
# built with a precompiled header only when told that the header's macros and the time macros may
# be ignored; no source of ours reads the date or the time. The cache's folder is named, since
# debhelper gives the package builds a home folder of their own.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_SLOPPINESS=pch_defines,time_macros
    export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
fi

export QT_QPA_PLATFORM=offscreen
# Every build treats warnings as errors, so a new warning fails the run. This one compiles the
# benchmarks and the tools too, so that they cannot rot unseen. Optimised as the package is, with
# the line tables that a failure's backtrace needs: full debugging information doubled the time
# that the compiler spends on each file.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O2 -g1 -DNDEBUG' -DBARVOHM_WERROR=ON -DBARVOHM_BENCH=ON \
    -DBARVOHM_TOOLS=ON
cmake --build build/test -j2
step_done "test build"
ctest --test-dir build/test --output-on-failure --timeout 300 -j2
step_done "tests"

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and the standard
# library's checked subscripts and spans (_GLIBCXX_ASSERTIONS): a memory fault or
# undefined behaviour anywhere aborts its test and fails the run. Unoptimised with line tables
# only, which the sanitizers' reports need and which builds in less than half the time.
sanitizers='-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS'
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DBARVOHM_WERROR=ON
cmake --build build/asan -j2
step_done "sanitizer build"
# The window's behaviour tests run here on the plain desktop at 1 x only: the other desktops and
# scales change what the style paints, not the memory the program touches, and the test build
# above runs them all.
other_desktops='^Window\.[a-z_]+\.(Gnome|Xfce|KdeDark|GtkAdwaitaDark|AdwaitaDarkStyle)\.|^Window\.[a-z_]+\.Plain\.2x$'
# On Wayland, Qt loads Mesa's software renderer for OpenGL buffers, which the program never uses;
# the renderer leaks at exit and is unloaded before the leak checker can name it, so no suppression
# can match it. Here Qt is given no such buffers.
QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure --timeout 300 -j2 -E "$other_desktops"
step_done "sanitizer tests"

# The fuzzers, compiled with clang's libFuzzer as scripts/fuzz.sh builds them; the build leaves
# the window out, which checks that the core and the command line build without Qt.
configure_fuzz_build
cmake --build build/fuzz -j2
step_done "fuzzer build"

# The core cross-built for Windows and its tests run under Wine; the Windows program too where the
# cross-built Qt is at hand.
scripts/test_windows.sh
step_done "Windows"

# The Debian packages as scripts/package.sh makes them for a user, lintian clean and hardened, made
# again under another umask and time zone and without the tests to the same bytes, then installed
# with apt-get, run, validated and purged by the install test, which needs root. The second build
# takes its objects from ccache: the umask and the time zone reach the files' modes and times that
# the packaging steps archive, not the compiler's output.
(umask 022 && export TZ=UTC && scripts/package.sh)
step_done "package"
tests/packaging/reproducible_test.sh build/package
step_done "package again"
if [ "$(id -u)" -eq 0 ]; then
    tests/packaging/install_test.sh build/package/barvohm_*.deb
else
    echo "Skipped the package's install test: apt-get install and purge need root"
fi
step_done "install test"
