#!/usr/bin/env bash
# Whole-process figures of a build made with the "bench" preset, measured with public
# tools on a virtual X display of 1920 x 1080 (Xvfb) and on Qt's offscreen platform:
#   - program start to the menu's first paint: hyperfine over many runs of the program
#     with CINEMATICA_EXIT_AFTER_FIRST_PAINT=1, which ends it right after that paint (so
#     the figure also holds the teardown and is an upper bound);
#   - peak resident memory (/usr/bin/time, median of five runs) of that start and of a
#     whole session that opens both kinematics screens and sweeps every bar over its
#     range (bench/cinematica_session), and as a reference the same for a plain Qt
#     program with one screen-sized window and four standard controls
#     (bench/plain_qt_window): the least a program of this kind takes here.
# Prints one line per figure: name, a tab, median or value, a tab, the 99th percentile
# or nothing; scripts/run-bench.sh folds them into its table.
# Usage: scripts/measure-process.sh [build-dir]
set -euo pipefail

build_dir=${1:-build/bench}
program="$build_dir/screens/cinematica"
session="$build_dir/bench/cinematica_session"
reference="$build_dir/bench/plain_qt_window"
for exe in "$program" "$session" "$reference"; do
    if [[ ! -x "$exe" ]]; then
        echo "measure-process: $exe not found; build it with 'make bench'" >&2
        exit 1
    fi
done
if [[ ! -x /usr/bin/time ]]; then
    echo "measure-process: /usr/bin/time is missing; install it with scripts/install-deps.sh bench" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual display of its own; Xvfb picks a free number and writes it to the descriptor.
platforms=(offscreen)
if command -v Xvfb >/dev/null; then
    exec {display_fd}<> <(:)
    # -noreset: the server stays up between the runs, each of which is its only client.
    Xvfb -displayfd "$display_fd" -screen 0 1920x1080x24 -nolisten tcp -noreset \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    if read -r -t 10 -u "$display_fd" number; then
        platforms=(xcb offscreen)
    else
        cat "$work/xvfb.log" >&2
        echo "measure-process: Xvfb did not start; offscreen figures only" >&2
    fi
else
    echo "measure-process: Xvfb is missing; offscreen figures only" >&2
fi

# Qt's offscreen platform with one 1920 x 1080 screen and no window frame, so that a
# maximised screen covers it as on the virtual display.
cat >"$work/offscreen.json" <<'JSON'
{"windowFrameMargins": false,
 "screens": [{"name": "measure", "x": 0, "y": 0, "width": 1920, "height": 1080}]}
JSON

# Runs a command with the platform's environment.
on() {
    local platform=$1
    shift
    if [[ "$platform" == xcb ]]; then
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$number" XDG_RUNTIME_DIR="$work" "$@"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="offscreen:configfile=$work/offscreen.json" XDG_RUNTIME_DIR="$work" "$@"
    fi
}

# Median and 99th percentile (nearest rank) of numbers, one per line, in seconds.
median_p99() {
    sort -g | awk '{ v[NR] = $1 } END {
        m = int(NR * 0.5 + 0.999999); p = int(NR * 0.99 + 0.999999)
        printf "%.9f\t%.9f\n", v[m], v[p] }'
}

runs=60
start_times() {
    local platform=$1
    if command -v hyperfine >/dev/null; then
        on "$platform" hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/h.json" \
            --style none "env CINEMATICA_EXIT_AFTER_FIRST_PAINT=1 $program" >/dev/null 2>&1
        # The times of every run are listed on the lines after "times".
        awk '/"times": \[/ { on = 1; next } on && /\]/ { on = 0 } on { gsub(/[ ,]/, ""); print }' \
            "$work/h.json" | median_p99
    else
        for _ in $(seq "$runs"); do
            local t0 t1
            t0=$(date +%s%N)
            on "$platform" env CINEMATICA_EXIT_AFTER_FIRST_PAINT=1 "$program" >/dev/null 2>&1
            t1=$(date +%s%N)
            echo "$(( t1 - t0 ))e-9"
        done | median_p99
    fi
}

# Median of five runs' peak resident set, in KB; a single run varies by a few hundred.
peak_kb() {
    local platform=$1
    shift
    for _ in 1 2 3 4 5; do
        on "$platform" /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1
        cat "$work/rss"
    done | sort -n | sed -n 3p
}

for platform in "${platforms[@]}"; do
    name="offscreen"
    [[ "$platform" == xcb ]] && name="Xvfb"
    read -r median p99 < <(start_times "$platform")
    printf 'process/start to painted menu (%s)\t%ss\t%ss\n' "$name" "$median" "$p99"
    printf 'process/peak RSS, menu only (%s)\t%sKB\t\n' "$name" \
        "$(peak_kb "$platform" env CINEMATICA_EXIT_AFTER_FIRST_PAINT=1 "$program")"
    printf 'process/peak RSS, session (%s)\t%sKB\t\n' "$name" \
        "$(peak_kb "$platform" "$session")"
    printf 'process/peak RSS, plain Qt window (%s)\t%sKB\t\n' "$name" \
        "$(peak_kb "$platform" "$reference")"
done
