# Sourced by every script that drives the program's real windows (the real-window tests,
# the accessibility client test, scripts/screenshots.sh). It starts a desktop of the
# script's own: a virtual X display (Xvfb picks a free display number and writes it to a
# descriptor, so sessions running side by side never share one), the openbox window
# manager, as users' desktops have one, and on request a D-Bus session bus
# (scripts/mutter-session.sh puts GNOME's mutter on the display instead). It also holds
# the places of the controls that the scripts click, read from the program's own layout
# tables, with the helpers that find, click and read windows.
#
#   x_session_start NAME LOG_DIR [TOOL...]    display + openbox; checks the tools first
#   x_session_display LOG_DIR                 the display alone (DISPLAY is set)
#   x_session_dbus "$@"                       (first thing) re-runs the script on a bus
#   x_session_track PID                       a process to end with the session
#   x_session_need_tools SUFFIX TOOL...       fails on the first tool missing: "TOOL is
#                                             missing" and SUFFIX (where to get it)
#   x_session_outer_display WM LOG_DIR        the display a nested Wayland compositor
#                                             runs in (X_SESSION_INPUT_DISPLAY)
#   x_session_wait_for_wm TRIES MESSAGE [LOG...]
#                                             the window manager up, or the logs and fail
#   control_point SCREEN CONTROL [PART]       "x y" in the client area: centre, up, down
#   click_control WINDOW SCREEN CONTROL [PART [TIMES]]
#   window_named REGEX                        the visible window with that title
#   window_state WINDOW                       its _NET_WM_STATE atoms, one line
#   client_geometry WINDOW                    sets X Y WIDTH HEIGHT of its client area
#   click_at X Y [TIMES]                      a click on the display the user sees
#   click_in WINDOW SCREEN CONTROL [PART]     a click on a control, as click_at
#   maximised WINDOW                          whether it is maximised both ways
#   toggle_maximised WINDOW                   a double click on its title bar
#   program_ended PID                         whether it ends within five seconds
#
# Needs Xvfb, openbox, xdotool, xprop and xwininfo (scripts/install-deps.sh test).

# The display's size; the README's pictures are taken on a smaller one.
X_SESSION_SIZE=${X_SESSION_SIZE:-1920x1080}
x_session_name=x-session
x_session_log_dir=
x_session_pids=()

x_session_track() {
    x_session_pids+=("$1")
}

x_session_stop() {
    local i
    # The last started first: the program, then the window manager, then the display.
    for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
        kill "${x_session_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
        wait "${x_session_pids[i]}" 2>/dev/null || true
    done
    x_session_pids=()
    if [[ -n ${X_SESSION_BUS_DIR:-} ]]; then
        rm -rf "$X_SESSION_BUS_DIR"
    fi
}

x_session_fail() {
    echo "$x_session_name: $*" >&2
    exit 1
}

# Runs the calling script again inside a D-Bus session of its own (dbus-run-session ends
# the bus, and the accessibility bus it started, when the script ends). Call it first,
# with the script's arguments.
x_session_dbus() {
    if [[ -z ${X_SESSION_ON_BUS:-} ]]; then
        command -v dbus-run-session >/dev/null ||
            x_session_fail "dbus-run-session is missing; install it with scripts/install-deps.sh test"
        export X_SESSION_ON_BUS=1
        # The accessibility bus, which the session bus starts on first use, puts its socket
        # in the XDG_RUNTIME_DIR it is started with, or else in ~/.cache/at-spi: one path
        # for all the user's sessions, where a session started beside this one would take
        # it over. So the bus starts with a folder of this session's own, removed at the end.
        X_SESSION_BUS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/x-session-bus.XXXXXX")
        export X_SESSION_BUS_DIR XDG_RUNTIME_DIR=$X_SESSION_BUS_DIR
        exec dbus-run-session -- "$0" "$@"
    fi
}

x_session_need_tools() {
    local suffix=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || x_session_fail "$tool is missing$suffix"
    done
}

x_session_start() {
    x_session_name=$1
    local log_dir=$2
    shift 2
    x_session_need_tools "; install it with scripts/install-deps.sh test" \
        Xvfb openbox xdotool xprop xwininfo "$@"
    x_session_display "$log_dir"

    openbox --sm-disable >"$log_dir/openbox.log" 2>&1 &
    x_session_track $!
    x_session_wait_for_wm 100 "openbox did not start" "$log_dir/openbox.log"
}

# The window manager is up once it names its check window on the root window; polled
# every twentieth of a second, TRIES times.
x_session_wait_for_wm() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    x_session_fail_with_logs "$@"
}

# The virtual display for a Wayland compositor nested in it (mutter, kwin), which needs
# the session bus: input and screenshots go to it, as X_SESSION_INPUT_DISPLAY says.
x_session_outer_display() {
    [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] ||
        x_session_fail "$1 needs a D-Bus session; call x_session_dbus first"
    x_session_display "$2"
    export X_SESSION_INPUT_DISPLAY=$DISPLAY
}

# Prints the display's log and the other logs named, then fails.
x_session_fail_with_logs() {
    local message=$1 log
    shift
    for log in "$x_session_log_dir/xvfb.log" "$@"; do
        [[ -s $log ]] && { echo "--- $log" && cat "$log"; } >&2
    done
    x_session_fail "$message"
}

x_session_display() {
    x_session_log_dir=$1
    mkdir -p "$x_session_log_dir"
    trap x_session_stop EXIT

    # -noreset: without it the server resets when its last client disconnects, and the
    # first poll for the window manager, connecting and going while the window manager
    # itself is still connecting, can make it reset and drop the window manager.
    local display_fd number
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 "${X_SESSION_SIZE}x24" -nolisten tcp -noreset \
        >"$x_session_log_dir/xvfb.log" 2>&1 &
    x_session_track $!
    read -r -t 10 -u "$display_fd" number || x_session_fail_with_logs "Xvfb did not start"
    exec {display_fd}<&-
    export DISPLAY=":$number"
    export XDG_RUNTIME_DIR="$x_session_log_dir/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # The program's own sizes, whatever the machine's settings say.
    export QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
}

# Places of the controls in their window's client area, in twips: left top width height,
# keyed SCREEN.CONTROL. They are the program's own layout tables, as the build writes them
# (screens/cinematica-layout.tsv beside the program; CINEMATICA_LAYOUT names another).
# The scripts may spell ñ as n (frmDirecta.vsmuneca).
x_session_layout=${CINEMATICA_LAYOUT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/default/screens/cinematica-layout.tsv}
declare -A x_session_controls=()

x_session_load_layout() {
    ((${#x_session_controls[@]} == 0)) || return 0
    [[ -r $x_session_layout ]] || return 0
    local screen control kind left top width height rest
    while IFS=$'\t' read -r screen control kind left top width height rest; do
        [[ $kind == window ]] && continue
        x_session_controls[$screen.$control]="$left $top $width $height"
        x_session_controls[$screen.${control//ñ/n}]="$left $top $width $height"
    done <"$x_session_layout"
}
x_session_load_layout

# Twips to pixels, to the nearest pixel, as the screens lay them out (15 to a pixel).
px() {
    echo $((($1 + 7) / 15))
}

# A control's place in pixels: "left top width height".
control_rect() {
    ((${#x_session_controls[@]} > 0)) ||
        x_session_fail "no layout table at $x_session_layout (build the program first)"
    local place=${x_session_controls[$1.$2]:-}
    [[ -n $place ]] || x_session_fail "no place known for $1.$2"
    local left top width height
    read -r left top width height <<<"$place"
    echo "$(px "$left") $(px "$top") $(px "$width") $(px "$height")"
}

# As ImageMagick's -crop wants it: WxH+X+Y.
control_crop() {
    local left top width height
    read -r left top width height <<<"$(control_rect "$1" "$2")"
    echo "${width}x${height}+${left}+${top}"
}

# A point of a control in pixels of the client area: its centre, or the middle of a
# scroll bar's upper or lower arrow (square, as wide as the bar).
control_point() {
    local left top width height
    read -r left top width height <<<"$(control_rect "$1" "$2")"
    case ${3:-centre} in
        centre) echo "$((left + width / 2)) $((top + height / 2))" ;;
        up) echo "$((left + width / 2)) $((top + width / 2))" ;;
        down) echo "$((left + width / 2)) $((top + height - 1 - width / 2))" ;;
        *) x_session_fail "no part $3 of a control" ;;
    esac
}

# Clicks a point of a control, TIMES times, and lets the program answer.
click_control() {
    local window=$1 screen=$2 control=$3 part=${4:-centre} times=${5:-1}
    local x y
    read -r x y <<<"$(control_point "$screen" "$control" "$part")"
    xdotool mousemove --window "$window" "$x" "$y" click --repeat "$times" --delay 60 1
    sleep 0.3
}

# The visible window whose title matches, waited for up to ten seconds.
window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Whether a window with that title is visible now.
window_visible() {
    [[ -n $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true) ]]
}

# Runs a check every tenth of a second until it holds, for up to ten seconds: a window
# manager and a loaded machine take their time to hide, map or maximise a window.
eventually() {
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The opposite of a check, for eventually.
not() {
    ! "$@"
}

# The window's _NET_WM_STATE as the window manager set it: atom names, comma separated.
window_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p'
}

# X, Y, WIDTH, HEIGHT of the window's client area, in screen pixels.
# (xwininfo: xdotool's reading adds the frame's offset once more under a window manager.)
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# A click (TIMES clicks) at a point of the display the user sees (a nested compositor's
# outer display). The pointer gets there first and rests a moment: a window manager may
# still be passing the pointer to the window under it.
click_at() {  # x y [times]
    DISPLAY=${X_SESSION_INPUT_DISPLAY:-$DISPLAY} xdotool mousemove "$1" "$2"
    sleep 0.15
    DISPLAY=${X_SESSION_INPUT_DISPLAY:-$DISPLAY} xdotool click --repeat "${3:-1}" --delay 80 1
}

# A click on a point of a control of a window, and time for the program to answer.
click_in() {  # window screen control [part]
    local X Y WIDTH HEIGHT x y
    client_geometry "$1"
    read -r x y <<<"$(control_point "$2" "$3" "${4:-centre}")"
    click_at $((X + x)) $((Y + y))
    sleep 0.3
}

maximised() {  # window
    local state
    state=$(window_state "$1")
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Double click on the title bar: the window manager maximises a window or restores it.
toggle_maximised() {  # window
    local X Y WIDTH HEIGHT before
    client_geometry "$1"
    before=$(window_state "$1")
    click_at $((X + WIDTH / 2)) $((Y - 8)) 2
    # The state changes first; the geometry follows in the same round of the window manager.
    eventually state_differs "$1" "$before" || true
    sleep 0.3
}

state_differs() {  # window state
    [[ $(window_state "$1") != "$2" ]]
}

# Whether the process ends within five seconds (after the menu's "&Salir", say).
program_ended() {  # pid
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
