#!/usr/bin/env bash
# Builds Barvohm out of tree and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
# Both builds treat warnings as errors, so a new warning fails the run.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBARVOHM_WERROR=ON
cmake --build build/test -j2
ctest --test-dir build/test --output-on-failure --timeout 300 -j2

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer: a memory fault or
# undefined behaviour anywhere aborts its test and fails the run. Unoptimised with line tables
# only, which the sanitizers' reports need and which builds in less than half the time.
sanitizers='-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer'
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DBARVOHM_WERROR=ON
cmake --build build/asan -j2
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/asan --output-on-failure --timeout 300 -j2
