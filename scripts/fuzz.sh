#!/usr/bin/env bash
# Builds a fuzzer with AddressSanitizer and UndefinedBehaviorSanitizer and runs it for the given
# number of seconds (default 600): "entry" (the default) feeds pasted field texts to the OK action
# from the seeds in fuzz/corpus, "batch" feeds standard input to barvohm-cli's batch mode from
# fuzz/batch_corpus, "smd" feeds texts to the SMD code reader from fuzz/smd_corpus, "field"
# feeds parts-list value fields to their reader from fuzz/field_corpus, "photo" feeds bytes to
# the photo reader from drawn resistors it writes into build/fuzz/seeds-photo. Inputs it
# finds go to build/fuzz/corpus-TARGET, and a crashing input to build/fuzz/crash-*.
# Usage: scripts/fuzz.sh [seconds] [entry|batch|smd|field|photo]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
source scripts/fuzz_build.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

seconds=${1:-600}
target=${2:-entry}
case "$target" in
    entry) seeds=fuzz/corpus ;;
    batch) seeds=fuzz/batch_corpus ;;
    smd) seeds=fuzz/smd_corpus ;;
    field) seeds=fuzz/field_corpus ;;
    photo) seeds=build/fuzz/seeds-photo ;;
    *)
        echo "unknown fuzzer $target: entry, batch, smd, field or photo" >&2
        exit 2
        ;;
esac
build=build/fuzz
configure_fuzz_build
cmake --build "$build" --target "${target}_fuzzer" -j2
if [ "$target" = photo ]; then
    cmake --build "$build" --target photo_seeds -j2
    mkdir -p "$seeds"
    "$build/fuzz/photo_seeds" "$seeds"
fi

mkdir -p "$build/corpus-$target"
"$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus-$target" "$seeds"
