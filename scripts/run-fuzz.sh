#!/usr/bin/env bash
# Runs every fuzz target in the given build folder for the given number of seconds each,
# starting from the seed corpus in fuzz/corpus/<target>/. New inputs the fuzzer finds go
# to <build>/corpus/<target>/, so the seeds in the repository stay as they are; a crash
# input is written to <build>/crashes/. Each run is bounded three ways: libFuzzer's own
# -max_total_time, a per-input -timeout, and an outer timeout in case the process wedges.
# Usage: scripts/run-fuzz.sh build/fuzz SECONDS [target...]
set -euo pipefail
build_dir=$(realpath "${1:?build folder}")
seconds=${2:?seconds per target}
shift 2
cd "$(dirname "$0")/.."
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(fuzz_model fuzz_typed_input fuzz_calc)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"

status=0
for target in "${targets[@]}"; do
    exe="$build_dir/fuzz/$target"
    if [[ ! -x "$exe" ]]; then
        echo "run-fuzz: $exe is not built" >&2
        status=1
        continue
    fi
    work="$build_dir/corpus/$target"
    crashes="$build_dir/crashes/$target"
    mkdir -p "$work" "$crashes"
    echo "run-fuzz: $target for ${seconds}s"
    if ! timeout --kill-after=10 $((seconds * 2 + 60)) "$exe" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$target"; then
        echo "run-fuzz: $target FAILED (inputs in $crashes/)" >&2
        status=1
    fi
done
exit $status
