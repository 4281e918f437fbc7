#!/usr/bin/env bash
# Starts the built program from the given build folder.
set -euo pipefail
build_dir=${1:-build/default}
if [[ -x "$build_dir/screens/cinematica" ]]; then
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
        echo "cinematica: no display to open a window on; run it under Xvfb: xvfb-run -a make run" >&2
        exit 1
    fi
    exec "$build_dir/screens/cinematica"
fi
exec "$build_dir/calc/cinematica-calc" --help
