#!/usr/bin/env bash
# Drives the built program in real X windows under a window manager, as a user would.
# The forward screen: "&Procesar" and the upper arrow of the shoulder bar, with the
# screenshot checked for the white grid and the blue, green, red and magenta parts of the
# arm. Then, on both kinematics screens, the window state across hide and show: each
# opens maximised and is maximised again after "&Salir" and after its close box; restored
# it has its normal size, centred; restored and moved it comes back there, not maximised;
# maximised again and left, it comes back maximised and still restores to that place.
# Left restored, it comes back to the pixel where it was, three times over. The drawing is
# on screen again each time. At last "&Salir" on the menu must end the program with
# status 0.
# WINDOW_MANAGER is openbox (the default) or mutter: GNOME's, with the program as an X11
# client on its XWayland display (scripts/mutter-session.sh), where the menu must also
# offer neither minimise nor maximise, and carry the program's icon.
# Needs Xvfb, openbox or mutter, xdotool and ImageMagick (scripts/install-deps.sh test).
# Usage: real_window_test.sh PROGRAM OUTPUT_DIR [WINDOW_MANAGER]
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the screenshots}
wm=${3:-openbox}

source "$(dirname "$0")/../../scripts/x-session.sh"
case $wm in
    openbox)
        x_session_start real_window_test "$out" import convert compare
        # The close box at the right end of openbox's title bar, from the client's top right.
        close_box=(10 10)
        ;;
    mutter)
        source "$(dirname "$0")/../../scripts/mutter-session.sh"
        x_session_dbus "$@"
        mutter_session_start real_window_test "$out" import convert compare
        export QT_QPA_PLATFORM=xcb
        close_box=(19 19)
        ;;
    *)
        echo "real_window_test: no window manager $wm" >&2
        exit 2
        ;;
esac
# Pointer, keys and screenshots go to the display the user sees.
input=${X_SESSION_INPUT_DISPLAY:-$DISPLAY}

fail() {
    echo "real_window_test ($wm): $*" >&2
    DISPLAY=$input import -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}

# The window's client area as the screen shows it.
grab_client() {  # window file
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    DISPLAY=$input import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$2"
}

# Pixels of the picture within a small distance of the colour.
pixels_of() {
    convert "$1" -fuzz 3% -fill black +opaque "$2" -fill white -opaque "$2" \
        -colorspace gray -format "%[fx:round(mean*w*h)]" info:
}

# The part of the maximised forward screen's drawing area that holds the arm and no
# control: right of cy, the rightmost control (twips 8580 + 615), grabbed from the window.
drawing_of() {
    sleep 0.4
    grab_client "$1" "$out/$2-window.png"
    local left=$(($(px 9195) + 10))
    convert "$out/$2-window.png" -crop "$((${X_SESSION_SIZE%x*} - left))x${X_SESSION_SIZE#*x}+$left+0" \
        +repage "$out/$2.png"
}

window_allows() {  # window action
    [[ $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) == *"$2"* ]]
}

# mutter hands a mapped window its input once it has given it the focus, which it marks
# in the window's state; a click before that can be lost. (openbox does not mark it.)
ready_for_input() {  # window
    [[ $wm != mutter ]] || eventually state_has "$1" _NET_WM_STATE_FOCUSED ||
        fail "the window $1 never gets the focus ($(window_state "$1"))"
}

state_has() {  # window atom
    [[ $(window_state "$1") == *"$2"* ]]
}

open_from_menu() {  # menu-button title-regex
    local menu window
    menu=$(window_named '^Menu Principal$') || fail "the menu is not shown"
    ready_for_input "$menu"
    click_in "$menu" frmPrincipal "$1"
    eventually not window_visible '^Menu Principal$' || fail "the menu is still visible after $1 ($(window_state "$menu"); $(xdotool getwindowfocus 2>&1); menu $menu)"
    window=$(window_named "$2") || fail "no window \"$2\" after $1"
    ready_for_input "$window"
    echo "$window"
}

# A click on the close box of the title bar, at its right end just above the client
# area; by pointer, so it does not depend on which window has the focus.
click_close_box() {  # window
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    click_at $((X + WIDTH - close_box[0])) $((Y - close_box[1]))
}

# Leaves a screen (by "&Salir" or by the close box) and opens it again.
leave_and_come_back() {  # window screen menu-button title-regex how
    if [[ $5 == close ]]; then
        click_close_box "$1"
    else
        click_in "$1" "$2" cmdSalir
    fi
    eventually not window_visible "$4" || fail "$2 is still visible after leaving it by $5"
    open_from_menu "$3" "$4"
    sleep 0.4
}

# The window-state round of one kinematics screen, started and shown maximised.
check_window_state() {  # window screen menu-button title-regex normal-width normal-height
    local window=$1 screen=$2 button=$3 title=$4 width=$5 height=$6
    local X Y WIDTH HEIGHT how
    eventually maximised "$window" ||
        fail "$screen does not open maximised ($(window_state "$window"))"
    for how in salir close salir; do
        window=$(leave_and_come_back "$window" "$screen" "$button" "$title" "$how")
        eventually maximised "$window" ||
            fail "$screen is not maximised after leaving by $how ($(window_state "$window"))"
    done

    # Restored: the normal client area, centred on the screen.
    toggle_maximised "$window"
    eventually not maximised "$window" || fail "$screen does not restore"
    client_geometry "$window"
    echo "real_window_test: $screen restored: ${WIDTH}x$HEIGHT at $X,$Y" >&2
    ((WIDTH == width && HEIGHT == height)) ||
        fail "$screen restores to ${WIDTH}x$HEIGHT, not ${width}x$height"
    local screen_w=${X_SESSION_SIZE%x*} screen_h=${X_SESSION_SIZE#*x}
    ((X * 2 + WIDTH - screen_w <= 2 && screen_w - X * 2 - WIDTH <= 2)) ||
        fail "$screen restores at x = $X, not centred"
    ((Y * 2 + HEIGHT - screen_h <= 2 && screen_h - Y * 2 - HEIGHT <= 2)) ||
        fail "$screen restores at y = $Y, not centred"

    # Left restored, it comes back where it was, not a pixel off, however often.
    local restored="$X $Y $WIDTH $HEIGHT" round
    for round in 1 2 3; do
        window=$(leave_and_come_back "$window" "$screen" "$button" "$title" salir)
        maximised "$window" && fail "$screen left restored comes back maximised"
        client_geometry "$window"
        [[ "$X $Y $WIDTH $HEIGHT" == "$restored" ]] ||
            fail "$screen left at $restored comes back at $X $Y $WIDTH $HEIGHT (round $round)"
    done

    # Restored and moved: it comes back there and at that size, not maximised.
    xdotool windowmove "$window" 100 150
    sleep 0.4
    client_geometry "$window"
    local moved="$X $Y $WIDTH $HEIGHT"
    window=$(leave_and_come_back "$window" "$screen" "$button" "$title" salir)
    maximised "$window" && fail "$screen left restored comes back maximised"
    client_geometry "$window"
    [[ "$X $Y $WIDTH $HEIGHT" == "$moved" ]] ||
        fail "$screen left at $moved comes back at $X $Y $WIDTH $HEIGHT"

    # Maximised again and left, it comes back maximised and restores to where it was.
    toggle_maximised "$window"
    eventually maximised "$window" || fail "$screen does not maximise again"
    window=$(leave_and_come_back "$window" "$screen" "$button" "$title" close)
    eventually maximised "$window" || fail "$screen maximised by the user comes back restored"
    toggle_maximised "$window"
    client_geometry "$window"
    [[ "$X $Y $WIDTH $HEIGHT" == "$moved" ]] ||
        fail "$screen restores to $X $Y $WIDTH $HEIGHT after hide and show, not $moved"
    toggle_maximised "$window"
    eventually maximised "$window" || fail "$screen does not maximise at the end"
    echo "$window"
}

"$program" &
x_session_track $!
pid=$!

if [[ $wm == mutter ]]; then
    menu=$(window_named '^Menu Principal$') || fail "the menu is not shown"
    eventually window_allows "$menu" _NET_WM_ACTION_CLOSE || fail "the menu has no close box"
    actions=$(xprop -id "$menu" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions != *MINIMIZE* && $actions != *MAXIMIZE* ]] ||
        fail "the menu offers more than its close box: $actions"
    # The program's own icon, for the task bar (openbox would put in one of its own).
    # (The whole reading first: grep -q would leave xprop writing into a closed pipe.)
    icons=$(xprop -id "$menu" _NET_WM_ICON)
    [[ $icons == *'Icon (128 x 128)'* ]] || fail "the menu has not the program's icon"
fi

directa=$(open_from_menu cmdDirecta '^Cinem.*tica Directa$')
sleep 0.4
click_in "$directa" frmDirecta cmdIni
drawing_of "$directa" drawing-started
click_in "$directa" frmDirecta vshombro up
drawing_of "$directa" drawing

for colour in "#FFFFFF:white grid" "#0000FF:blue link" "#00FF00:green link" \
    "#FF0000:red link" "#FF00FF:magenta gripper"; do
    value=${colour%%:*}
    n=$(pixels_of "$out/drawing.png" "$value")
    echo "real_window_test: ${colour#*:}: $n pixels"
    ((n >= 20)) || fail "the ${colour#*:} is not drawn ($n pixels of $value)"
done
# The shoulder moved by one degree: the picture is not the one after "&Procesar".
changed=$(compare -metric AE "$out/drawing-started.png" "$out/drawing.png" null: 2>&1 || true)
echo "real_window_test: pixels changed by the arrow: $changed"
[[ $changed =~ ^[0-9]+$ ]] && ((changed > 0)) || fail "the upper arrow did not redraw the arm"

directa=$(check_window_state "$directa" frmDirecta cmdDirecta '^Cinem.*tica Directa$' \
    "$(px 10125)" "$(px 7275)")
# Shown again, maximised as before, the screen shows the same drawing.
drawing_of "$directa" drawing-again
changed=$(compare -metric AE "$out/drawing.png" "$out/drawing-again.png" null: 2>&1 || true)
[[ $changed == 0 ]] || fail "the drawing differs after hide and show ($changed pixels)"

click_in "$directa" frmDirecta cmdSalir
inversa=$(open_from_menu cmdInversa '^Cinem.*tica Inversa$')
sleep 0.4
click_in "$inversa" frmInversa cmdIni
inversa=$(check_window_state "$inversa" frmInversa cmdInversa '^Cinem.*tica Inversa$' \
    "$(px 11265)" "$(px 7575)")
click_in "$inversa" frmInversa cmdSalir

menu=$(window_named '^Menu Principal$') || fail "\"&Salir\" did not bring the menu back"
click_in "$menu" frmPrincipal cmdSalir
program_ended "$pid" || fail "the program is still running after \"&Salir\""
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
echo "real_window_test ($wm): passed"
