#!/usr/bin/env bash
# Builds the benchmarks optimised and prints the figures of the README's Performance section:
# the calculator's costs per call and per sweep, then the window's start-up against a bare one,
# offscreen and under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF -DBARVOHM_BENCH=ON
cmake --build "$build" -j2 --target core_bench startup_bench

"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench"
echo
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb "$build/bench/startup_bench"
