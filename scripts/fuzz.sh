#!/usr/bin/env bash
# Builds the entry fuzzer with AddressSanitizer and UndefinedBehaviorSanitizer and runs it for the
# given number of seconds (default 600) from the seed corpus fuzz/corpus. Inputs it finds go to
# build/fuzz/corpus, and a crashing input to build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

seconds=${1:-600}
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBARVOHM_TESTS=OFF -DBARVOHM_FUZZ=ON \
    -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer'
cmake --build "$build" --target entry_fuzzer -j2

mkdir -p "$build/corpus"
"$build/fuzz/entry_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus" fuzz/corpus
