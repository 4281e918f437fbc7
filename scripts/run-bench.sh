#!/usr/bin/env bash
# Runs the benchmarks of a build directory made with the "bench" preset and prints one
# table: each benchmark's time, how many times faster our inverse search is than the
# plain step-by-step one on the same target, and how many times longer Orocos KDL's
# solver takes than our search on the same target.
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
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT
if ! "$bench" --benchmark_out="$json" --benchmark_out_format=json "$@" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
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
function implOf(name) { sub(/\/.*$/, "", name); return name }
/^ *"date": / { date = strval($0) }
/^ *"host_name": / { host = strval($0) }
/^ *"library_build_type": / { build = strval($0) }
/^ *"num_cpus": / { cpus = numval($0) }
/^ *"mhz_per_cpu": / { mhz = numval($0) }
/^ *"name": / { n++; name[n] = strval($0) }
/^ *"real_time": / { real[n] = numval($0) }
/^ *"time_unit": / { unit[n] = strval($0) }
/^ *"items_per_second": / { ips[n] = numval($0) }
/^ *"error_message": / { err[n] = strval($0) }
END {
    for (i = 1; i <= n; i++) {
        ns[i] = toNs(real[i], unit[i])
        key[implOf(name[i]) SUBSEP caseOf(name[i])] = i
    }
    printf "Benchmarks on %s, %d CPUs at %d MHz, %s", host, cpus, mhz, date
    printf " (Google Benchmark library built as %s)\n\n", build
    printf "%-46s %-28s %-16s %s\n", "benchmark", "time", "vs literal", "KDL ratio"
    line = sprintf("%120s", ""); gsub(/ /, "-", line); print substr(line, 1, 106)
    for (i = 1; i <= n; i++) {
        impl = implOf(name[i]); c = caseOf(name[i])
        if (i in err) { printf "%-46s %s\n", name[i], "error: " err[i]; continue }
        t = show(ns[i])
        if (i in ips && ips[i] > 0) t = t sprintf(" (%s each)", show(1e9 / ips[i]))
        faster = ""; kdl = ""
        if (impl == "search" && ((k = key["literal", c]) != "") && !(k in err))
            faster = sprintf("%.1fx faster", ns[k] / ns[i])
        if (impl == "kdl_lma" && ((k = key["search", c]) != "") && !(k in err))
            kdl = sprintf("%.0fx our time", ns[i] / ns[k])
        printf "%-46s %-28s %-16s %s\n", name[i], t, faster, kdl
    }
}' "$json"
