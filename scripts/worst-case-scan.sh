#!/usr/bin/env bash
# The inverse search's worst case by the work it does: counts its arctangents for every
# target of a fine grid (x and z from -35 to 35 in steps of 1/64, on the plane y = 0,
# which covers every distance from the axis and height the search can see) and prints
# the targets that take the most, with the plain step-by-step search's count beside
# them; then scans the same grid by time (each target's fastest of three searches, the
# slowest again as medians of 201), since the search now drops most candidates without
# an arctangent. The worst target belongs in bench/BenchTargets.h; its time there comes
# from Google Benchmark, not from this scan's clock.
# Usage: scripts/worst-case-scan.sh [build-dir] [step denominator, default 64]
set -euo pipefail

build_dir=${1:-build/bench}
denominator=${2:-64}
scan="$build_dir/bench/worst_case_scan"
if [[ ! -x "$scan" ]]; then
    echo "worst-case-scan: $scan not found; build it with 'cmake --preset bench && cmake --build --preset bench --target worst_case_scan'" >&2
    exit 1
fi
"$scan" "$denominator"
echo
"$scan" --time "$denominator"
