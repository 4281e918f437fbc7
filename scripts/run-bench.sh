#!/usr/bin/env bash
# Runs the benchmarks of a build directory made with the "bench" preset and prints one
# table: each benchmark's time (for the scroll-bar steps the median and the 99th
# percentile of the steps), how many times faster our inverse search is than the plain
# step-by-step one on the same target, and how many times longer Orocos KDL's solver
# takes than our search on the same target; then the whole-process figures of
# scripts/measure-process.sh (start to the painted menu, peak memory) and the real-
# display section (bench/realclick.c: click to finished frame on Xvfb under openbox,
# beside a plain Qt floor), unless CINEMATICA_BENCH_NO_PROCESS=1 or Google Benchmark
# options are given.
#
# The searches and KDL run in a second pass with Google Benchmark's random interleaving
# and 7 repetitions, and their rows show the median of the repetitions: a ratio between
# two rows is then taken over the same stretches of the machine's load. The table is
# made from Google Benchmark's JSON by scripts/bench-table.py.
# Usage: scripts/run-bench.sh [build-dir] [extra Google Benchmark options...]
set -euo pipefail

build_dir=${1:-build/bench}
shift || true
bench="$build_dir/bench/cinematica_bench"
if [[ ! -x "$bench" ]]; then
    echo "run-bench: $bench not found; build it with 'cmake --preset bench && cmake --build --preset bench'" >&2
    exit 1
fi

json=$(mktemp)
json2=$(mktemp)
log=$(mktemp)
process=$(mktemp)
real=$(mktemp)
trap 'rm -f "$json" "$json2" "$log" "$process" "$real"' EXIT
searches='^(search|literal|kdl_lma)/'
if [[ $# -eq 0 ]]; then
    if ! "$bench" --benchmark_filter="-$searches" --benchmark_out="$json" \
        --benchmark_out_format=json >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    if ! "$bench" --benchmark_filter="$searches" --benchmark_enable_random_interleaving=true \
        --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
        --benchmark_out="$json2" --benchmark_out_format=json >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
elif ! "$bench" --benchmark_out="$json" --benchmark_out_format=json "$@" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
if [[ $# -eq 0 && "${CINEMATICA_BENCH_NO_PROCESS:-}" != 1 ]]; then
    "$(dirname "$0")/measure-process.sh" "$build_dir" >"$process"
    "$(dirname "$0")/measure-real-display.sh" "$build_dir" >"$real"
fi

"$(dirname "$0")/bench-table.py" "$json" "$json2" "$process"
if [[ -s "$real" ]]; then
    echo
    cat "$real"
fi
