#!/usr/bin/env bash
# Starts the built program from the given build folder.
set -euo pipefail
build_dir=${1:-build/default}
if [[ -x "$build_dir/screens/cinematica" ]]; then
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
        # The suggestion comes with what it needs: xvfb-run is in xvfb and needs xauth.
        how="xvfb-run -a make run"
        if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
            if [[ $(id -u) -eq 0 ]]; then
                how="apt install xvfb xauth, then $how"
            else
                how="sudo apt install xvfb xauth, then $how"
            fi
        fi
        echo "cinematica: no display to open a window on; run it under Xvfb: $how" >&2
        exit 1
    fi
    exec "$build_dir/screens/cinematica"
fi
exec "$build_dir/calc/cinematica-calc" --help
