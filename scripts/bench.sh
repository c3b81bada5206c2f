#!/usr/bin/env bash
# Builds the benchmarks optimised and prints the figures of docs/performance.md: the
# calculator's costs per call and per sweep, in time and in instructions, then the window's
# start-up against the floor window (the same kinds of controls without the program's logic),
# offscreen and under Xvfb, in time, peak memory and instructions to the first paint, and last
# barvohm-cli's start to exit against a process that does nothing, a batch of a million lines and
# a parts list of 100 000 rows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF -DBARVOHM_BENCH=ON
cmake --build "$build" -j2 --target core_bench core_instructions startup_bench \
    barvohm-cli do_nothing cli_bench photo_bench

# The instructions that callgrind collected while running the given command, started through the
# words of the array "wrapper" when it has any. Only the command's own process counts: a child
# that Qt forks to start a helper program reports its own total.
wrapper=()
instructions() {
    "${wrapper[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/== Command: / { main = $1 } /== Collected : / && $1 == main { print $4 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
taskset -c 0 "$build/bench/photo_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
echo
echo "Instructions per call (callgrind)"
for operation in full_evaluation ok_4,7K ok_12300 ok_0,47 ok_2M2 state_sweep; do
    calls=$("$build/bench/core_instructions" "$operation")
    total=$(instructions --collect-atstart=no "$build/bench/core_instructions" "$operation")
    printf '%-24s %12.0f\n' "$operation" "$(ratio "$total" "$calls")"
done
echo "targets: full_evaluation <= 1500, ok_* <= 2000"

echo
QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench"
echo
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb "$build/bench/startup_bench"

echo
echo "Instructions from process start to first paint (callgrind)"
printf '%-12s %14s %14s %8s\n' platform "floor window" TForm1 ratio
for platform in offscreen xcb; do
    wrapper=(env "QT_QPA_PLATFORM=$platform")
    [ "$platform" = xcb ] && wrapper=(xvfb-run -a -s '-screen 0 1024x768x24' "${wrapper[@]}")
    floor=$(instructions "$build/bench/startup_bench" floor 0)
    form=$(instructions "$build/bench/startup_bench" form 0)
    printf '%-12s %14s %14s %8s\n' "$platform" "$floor" "$form" "$(ratio "$form" "$floor")"
done
echo "target: TForm1 / floor window <= 1.10"

echo
"$build/bench/cli_bench" "$build/cli/barvohm-cli" "$build/bench/do_nothing"
echo "Instructions from start to exit (callgrind): barvohm-cli value 4,7K $(instructions \
    "$build/cli/barvohm-cli" --separator , value 4,7K), a process that does nothing $(instructions \
    "$build/bench/do_nothing")"
