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
# two rows is then taken over the same stretches of the machine's load.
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

# Google Benchmark writes one JSON field per line; awk is enough to read the few we need.
awk '
function strval(line) { sub(/^[^:]*: *"/, "", line); sub(/",? *$/, "", line); return line }
function numval(line) { sub(/^[^:]*: */, "", line); sub(/,? *$/, "", line); return line + 0 }
function toNs(t, unit) { return unit == "s" ? t * 1e9 : unit == "ms" ? t * 1e6 : unit == "us" ? t * 1e3 : t }
function show(ns) {
    if (ns < 1e3) return sprintf("%.1f ns", ns)
    if (ns < 1e6) return sprintf("%.2f us", ns / 1e3)
    return sprintf("%.1f ms", ns / 1e6)
}
function caseOf(name) { sub(/^[^\/]*\//, "", name); return name }
# Fixed iteration counts and manual timing add suffixes that say nothing to the reader.
function shortName(name) { sub(/\/iterations:[0-9]+/, "", name); sub(/\/manual_time$/, "", name); return name }
function implOf(name) { sub(/\/.*$/, "", name); return name }
/^ *"date": / { date = strval($0) }
/^ *"host_name": / { host = strval($0) }
/^ *"library_build_type": / { build = strval($0) }
/^ *"num_cpus": / { cpus = numval($0) }
/^ *"mhz_per_cpu": / { mhz = numval($0) }
/^ *"name": / { n++; name[n] = strval($0); second[n] = FILENAME == json2 }
/^ *"family_index": / { family[n] = numval($0) }
/^ *"per_family_instance_index": / { instance[n] = numval($0) }
# Repeated runs give aggregates: the median stands for the benchmark, the rest is left out.
/^ *"run_name": / { runname[n] = strval($0) }
/^ *"aggregate_name": / { agg[n] = strval($0); if (agg[n] == "median") name[n] = runname[n]; else skip[n] = 1 }
/^ *"real_time": / { real[n] = numval($0) }
/^ *"time_unit": / { unit[n] = strval($0) }
/^ *"items_per_second": / { ips[n] = numval($0) }
/^ *"error_message": / { err[n] = strval($0) }
/^ *"median_ns": / { med[n] = numval($0) }
/^ *"p99_ns": / { p99[n] = numval($0) }
# The whole-process figures: name, tab, value with its unit, tab, 99th percentile or nothing.
FILENAME != json && FILENAME != json2 && /\t/ { np++; split($0, f, "\t"); pname[np] = f[1]; pval[np] = f[2]; pp99[np] = f[3]; next }
END {
    for (i = 1; i <= n; i++) {
        if (i in skip) continue
        ns[i] = toNs(real[i], unit[i])
        key[implOf(name[i]) SUBSEP caseOf(name[i])] = i
    }
    printf "Benchmarks on %s, %d CPUs at %d MHz, %s", host, cpus, mhz, date
    printf " (Google Benchmark library built as %s)\n\n", build
    printf "%-62s %-32s %-16s %s\n", "benchmark", "time", "vs literal", "KDL ratio"
    line = sprintf("%130s", ""); gsub(/ /, "-", line); print substr(line, 1, 126)
    # The interleaved pass reports in the order it ran; rows go back to the order the
    # benchmarks were registered in, after the first pass.
    m = 0
    for (i = 1; i <= n; i++) if (!second[i] && !(i in skip)) order[++m] = i
    first = m + 1
    for (i = 1; i <= n; i++) {
        if (!second[i] || (i in skip)) continue
        order[++m] = i
        for (j = m; j > first && family[order[j - 1]] * 1000 + instance[order[j - 1]] > family[i] * 1000 + instance[i]; j--) {
            order[j] = order[j - 1]; order[j - 1] = i
        }
    }
    for (o = 1; o <= m; o++) {
        i = order[o]
        impl = implOf(name[i]); c = caseOf(name[i])
        if (i in agg) name[i] = name[i] " (median of 7)"
        if (i in err) { printf "%-62s %s\n", shortName(name[i]), "error: " err[i]; continue }
        t = show(ns[i])
        if (i in ips && ips[i] > 0) t = t sprintf(" (%s each)", show(1e9 / ips[i]))
        if (i in med) t = sprintf("median %s, p99 %s", show(med[i]), show(p99[i]))
        faster = ""; kdl = ""
        if (impl == "search" && ((k = key["literal", c]) != "") && !(k in err))
            faster = sprintf("%.1fx faster", ns[k] / ns[i])
        if (impl == "kdl_lma" && ((k = key["search", c]) != "") && !(k in err))
            kdl = sprintf("%.0fx our time", ns[i] / ns[k])
        printf "%-62s %-32s %-16s %s\n", shortName(name[i]), t, faster, kdl
    }
    for (i = 1; i <= np; i++) {
        v = pval[i]
        if (v ~ /s$/) { sub(/s$/, "", v); t = show(v * 1e9) } else if (v ~ /KB$/) { sub(/KB$/, "", v); t = sprintf("%.1f MB", v / 1024) } else t = v
        if (pp99[i] != "") { w = pp99[i]; sub(/s$/, "", w); t = sprintf("median %s, p99 %s", t, show(w * 1e9)) }
        printf "%-62s %-32s\n", pname[i], t
    }
}' json="$json" json2="$json2" "$json" "$json2" "$process"
if [[ -s "$real" ]]; then
    echo
    cat "$real"
fi
