# Sourced, after scripts/x-session.sh, by the scripts that drive the program on GNOME's
# window manager: mutter 43 as Debian 12 runs it, a Wayland compositor with XWayland for
# X11 programs, here nested in a virtual X display of the script's own. The program runs
# on mutter's XWayland display (X11 programs on GNOME) or as a native Wayland client.
# Input and screenshots go to the outer display, on which mutter's output covers the
# whole screen at 0,0, so its pixels are the desktop's; window facts (xwininfo, xprop)
# come from the XWayland display.
#
#   x_session_dbus "$@"                        (first thing) mutter needs a session bus
#   mutter_session_start NAME LOG_DIR [TOOL...]
#       sets DISPLAY and XAUTHORITY to mutter's XWayland display, WAYLAND_DISPLAY to its
#       Wayland socket, X_SESSION_INPUT_DISPLAY to the outer display, and the session's
#       XDG_SESSION_TYPE and XDG_CURRENT_DESKTOP as GNOME's
#
# Needs Xvfb, mutter, xwayland, dbus, xdotool, xprop and xwininfo
# (scripts/install-deps.sh test).

mutter_session_start() {
    x_session_name=$1
    local log_dir=$2
    shift 2
    x_session_need_tools "; install it with scripts/install-deps.sh test" \
        Xvfb mutter Xwayland xdotool xprop xwininfo "$@"
    x_session_outer_display mutter "$log_dir"

    # mutter starts the command once XWayland is up, with that display, its
    # authority file and the Wayland socket in its environment; it ends with mutter
    # (and mutter with it).
    local facts="$log_dir/mutter-session"
    rm -f "$facts"
    # shellcheck disable=SC2016  # expanded by the shell mutter starts
    HOME="$log_dir" GSETTINGS_BACKEND=memory \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="$X_SESSION_SIZE" \
        mutter --nested --wayland-display=cinematica-wayland -- \
        sh -c 'printf "%s\n%s\n%s\n" "$DISPLAY" "$XAUTHORITY" "$WAYLAND_DISPLAY" >"$0.part" &&
            mv "$0.part" "$0" && while kill -0 "$PPID" 2>/dev/null; do sleep 1; done' "$facts" \
        >"$log_dir/mutter.log" 2>&1 &
    x_session_track $!
    local mutter=$!
    for _ in $(seq 200); do
        [[ -s $facts ]] && break
        kill -0 "$mutter" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s $facts ]] || x_session_fail_with_logs "mutter did not start" "$log_dir/mutter.log"
    {
        read -r DISPLAY
        read -r XAUTHORITY
        read -r WAYLAND_DISPLAY
    } <"$facts"
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    x_session_wait_for_wm 100 "mutter does not manage its XWayland display" "$log_dir/mutter.log"
}
