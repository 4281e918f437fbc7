#!/usr/bin/env bash
# Click to finished frame on a real X display, as a user feels it (bench/realclick.c):
# on an Xvfb display under openbox, a bar's arrow of each kinematics screen is clicked
# (the forward screen's shoulder bar, the inverse screen's x bar and its y bar), up and
# down over the bar's range, and each click is timed from the press to the last DAMAGE
# report of its frame. From the start pose (18, 0, 12) the x bar's targets 0 to 11 and
# 27 to 30 have no solution, so about half of its clicks move no arm; the y bar's targets
# have one from -18 to 18, and each of those swings the whole arm. In the same run and
# interleaved with them, in blocks of 20 clicks: the floor, a plain Qt program with one
# bar and a label (bench/ClickFloorMain.cpp), and the same program repainting its whole
# window on each click.
#
# One run for each display: 1920 x 1080, 3840 x 2160, and 3840 x 2160 at twice the
# scale (QT_SCALE_FACTOR=2 for every program, the floor too); each on all the machine's
# CPUs and again with the display, the window manager and the programs bound to two of
# them (the last two). Prints, for each run, the medians, the 95th and 99th percentiles
# and each median's ratio to the floor's.
# Usage: scripts/measure-real-display.sh [build-dir] [clicks per program, default 200]
# CINEMATICA_REAL_DISPLAYS="1920x1080:1" (size:scale, space-separated) narrows the runs.
# CINEMATICA_CLICK_STAGES=1 also prints, after each run, where each program's clicks
# spend their time, stage by stage (bench/ClickTrace.h, scripts/click-stages.py).
set -euo pipefail

build_dir=${1:-build/bench}
clicks=${2:-200}
displays=${CINEMATICA_REAL_DISPLAYS:-1920x1080:1 3840x2160:1 3840x2160:2}
realclick="$build_dir/bench/realclick"
screen="$build_dir/bench/click_screen"
floor="$build_dir/bench/click_floor"
for exe in "$realclick" "$screen" "$floor"; do
    if [[ ! -x "$exe" ]]; then
        echo "measure-real-display: $exe not found; build it with 'make bench'" >&2
        exit 1
    fi
done
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "measure-real-display: $tool is missing; install it with scripts/install-deps.sh bench" >&2
        exit 1
    fi
done

cpus=$(nproc)
two_cpus=$((cpus - 2)),$((cpus - 1))
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
first=1
for display in $displays; do
    size=${display%%:*}
    scale=${display##*:}
    for bound in all two; do
        if [[ $bound == two && $cpus -le 2 ]]; then
            continue
        fi
        binding=()
        where="all $cpus CPUs"
        if [[ $bound == two ]]; then
            binding=(-c "$two_cpus")
            where="CPUs $two_cpus"
        fi
        [[ $first == 1 ]] || echo
        first=0
        programs=(
            "plain Qt bar and label (floor)=$floor"
            "the same, whole window repainted=$floor --full-repaint"
            "frmDirecta, shoulder bar=$screen directa"
            "frmInversa, x bar=$screen inversa"
            "frmInversa, y bar=$screen inversa vsY"
        )
        commands=()
        traces=()
        stages=()
        if [[ -n ${CINEMATICA_CLICK_STAGES:-} ]]; then
            stages=(-o "$runtime/clicks.tsv")
        fi
        for k in "${!programs[@]}"; do
            name=${programs[$k]%%=*}
            run="env QT_SCALE_FACTOR=$scale"
            if [[ -n ${CINEMATICA_CLICK_STAGES:-} ]]; then
                run+=" CINEMATICA_CLICK_TRACE=$runtime/$k.trace"
                traces+=("$name=$runtime/$k.trace")
            fi
            commands+=("$name=$run ${programs[$k]#*=}")
        done
        # What the programs and the display print goes to a log, not into the table; a run
        # that fails shows its end, so that a long bench does not stop without a word.
        if ! XDG_RUNTIME_DIR="$runtime" "$realclick" -n "$clicks" -b 20 -s "$size" "${binding[@]}" \
            "${stages[@]}" -t "real display $size, scale $scale, $where" "${commands[@]}" \
            2>"$runtime/realclick.log"; then
            echo "measure-real-display: the run on $size, scale $scale, $where failed:" >&2
            tail -n 30 "$runtime/realclick.log" >&2
            exit 1
        fi
        if [[ -n ${CINEMATICA_CLICK_STAGES:-} ]]; then
            echo
            "$(dirname "$0")/click-stages.py" "$runtime/clicks.tsv" "${traces[@]}"
        fi
    done
done
