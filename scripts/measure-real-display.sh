#!/usr/bin/env bash
# Click to finished frame on a real X display, as a user feels it (bench/realclick.c):
# on an Xvfb display of 1920 x 1080 under openbox, a bar's arrow of each kinematics
# screen is clicked (the forward screen's shoulder bar, the inverse screen's x bar and
# its y bar), up and down over the bar's range, and each click is timed from the press to
# the last DAMAGE report of its frame. From the start pose (18, 0, 12) the x bar's
# targets 0 to 11 and 27 to 30 have no solution, so about half of its clicks move no arm;
# the y bar's targets have one from -18 to 18, and each of those swings the whole arm. In the same run and interleaved with them, in blocks of 20
# clicks: the floor, a plain Qt program with one bar and a label (bench/ClickFloorMain.cpp),
# and the same program repainting its whole window on each click. Prints the medians,
# the 95th percentiles and each median's ratio to the floor's.
# Usage: scripts/measure-real-display.sh [build-dir] [clicks per program, default 200]
set -euo pipefail

build_dir=${1:-build/bench}
clicks=${2:-200}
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

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" "$realclick" -n "$clicks" -b 20 \
    "plain Qt bar and label (floor)=$floor" \
    "the same, whole window repainted=$floor --full-repaint" \
    "frmDirecta, shoulder bar=$screen directa" \
    "frmInversa, x bar=$screen inversa" \
    "frmInversa, y bar=$screen inversa vsY" 2>/dev/null
