# Sourced by the real-window tests: checks the tools they need and starts a virtual X
# display of the test's own. Xvfb picks a free display number and writes it to the
# given descriptor, so window tests running side by side never share a display.
# Usage: start_virtual_display TEST_NAME LOG_DIR TOOL...
start_virtual_display() {
    local name=$1 log_dir=$2
    shift 2
    local tool
    for tool in Xvfb "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$name: $tool is missing; install it with scripts/install-deps.sh test" >&2
            exit 1
        fi
    done
    mkdir -p "$log_dir"

    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$log_dir/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    local number
    read -r -t 10 -u "$display_fd" number || {
        echo "$name: Xvfb did not start:" >&2
        cat "$log_dir/xvfb.log" >&2
        exit 1
    }
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
