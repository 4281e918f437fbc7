# Sourced, after scripts/x-session.sh, by scripts/kwin-window-test.sh: KDE's window
# manager, kwin_wayland 5.27 as Debian 12 ships it, a Wayland compositor with XWayland
# for X11 programs, nested in a virtual X display of the script's own. The program runs
# on kwin's XWayland display. Input and screenshots go to the outer display, on which
# kwin's output covers the whole screen at 0,0; window facts come from XWayland.
#
#   x_session_dbus "$@"                        (first thing) kwin needs a session bus
#   kwin_session_start NAME LOG_DIR [TOOL...]
#       sets DISPLAY to kwin's XWayland display, X_SESSION_INPUT_DISPLAY to the outer
#       display, WAYLAND_DISPLAY to kwin's socket, and XDG_SESSION_TYPE and
#       XDG_CURRENT_DESKTOP as Plasma's
#
# Debian installs kwin_wayland with the cap_sys_resource file capability, which an
# unprivileged or containerised start refuses ("Operation not permitted"); a copy of the
# binary has no file capabilities, and runs.

kwin_session_start() {
    x_session_name=$1
    local log_dir=$2
    shift 2
    x_session_need_tools " (Debian: kwin-wayland, kwin-style-breeze, xwayland)" \
        Xvfb kwin_wayland Xwayland pgrep xdotool xprop xwininfo "$@"
    x_session_outer_display kwin "$log_dir"

    local kwin_copy="$log_dir/kwin_wayland"
    cp "$(command -v kwin_wayland)" "$kwin_copy"
    # A configuration of its own: Plasma's defaults, with Breeze's title bars.
    mkdir -p "$log_dir/config"
    local size=$X_SESSION_SIZE
    HOME="$log_dir" XDG_CONFIG_HOME="$log_dir/config" \
        "$kwin_copy" --x11-display "$DISPLAY" --width "${size%x*}" --height "${size#*x}" \
        --xwayland --socket "cinematica-kwin-$$" --no-lockscreen --no-global-shortcuts \
        --no-kactivities >"$log_dir/kwin.log" 2>&1 &
    x_session_track $!
    local kwin=$! xwayland='' display=''
    # kwin starts XWayland itself and names its display on XWayland's command line.
    for _ in $(seq 200); do
        xwayland=$(pgrep -P "$kwin" -x Xwayland || true)
        [[ -n $xwayland ]] && break
        kill -0 "$kwin" 2>/dev/null || break
        sleep 0.05
    done
    [[ -n $xwayland ]] || x_session_fail_with_logs "kwin did not start XWayland" "$log_dir/kwin.log"
    display=$(tr '\0' '\n' <"/proc/$xwayland/cmdline" | grep -m1 '^:[0-9]')
    export DISPLAY=$display WAYLAND_DISPLAY=cinematica-kwin-$$
    unset XAUTHORITY
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
    x_session_wait_for_wm 200 "kwin does not manage its XWayland display" "$log_dir/kwin.log"
}
