#!/usr/bin/env bash
# Drives the built program in real X windows under a window manager, as a user would.
# The forward screen: "&Procesar" and the upper arrow of the shoulder bar, with the
# screenshot checked for the white grid and the blue, green, red and magenta parts of the
# arm. Then, on both kinematics screens, the window state across hide and show: each
# opens maximised and is maximised again after "&Salir" and after its close box; restored
# it has its normal size, centred; restored and moved it comes back there, not maximised;
# maximised again and left, it comes back maximised and still restores to that place.
# The drawing is on screen again each time. At last "&Salir" on the menu must end the
# program with status 0. Needs Xvfb, openbox, xdotool and ImageMagick
# (scripts/install-deps.sh test).
# Usage: real_window_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the screenshots}

source "$(dirname "$0")/../../scripts/x-session.sh"
x_session_start real_window_test "$out" import convert compare

fail() {
    echo "real_window_test: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null || true
    exit 1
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
    import -window "$1" "$out/$2-window.png"
    local left=$(($(px 9195) + 10))
    convert "$out/$2-window.png" -crop "$((${X_SESSION_SIZE%x*} - left))x${X_SESSION_SIZE#*x}+$left+0" \
        +repage "$out/$2.png"
}

maximised() {
    local state
    state=$(window_state "$1")
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Double click on the title bar: openbox maximises a window or restores it.
toggle_maximised() {
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    local before
    before=$(window_state "$1")
    xdotool mousemove $((X + WIDTH / 2)) $((Y - 8)) click --repeat 2 --delay 80 1
    # The state changes first; the geometry follows in the same round of the window manager.
    eventually state_differs "$1" "$before" || true
    sleep 0.3
}

state_differs() {  # window state
    [[ $(window_state "$1") != "$2" ]]
}

open_from_menu() {  # menu-button title-regex
    local menu
    menu=$(window_named '^Menu Principal$') || fail "the menu is not shown"
    click_control "$menu" frmPrincipal "$1"
    eventually not window_visible '^Menu Principal$' || fail "the menu is still visible after $1"
    window_named "$2" || fail "no window \"$2\" after $1"
}

# A click on the close box of openbox's title bar, at its right end just above the
# client area; by pointer, so it does not depend on which window has the focus.
click_close_box() {  # window
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    xdotool mousemove $((X + WIDTH - 10)) $((Y - 10)) click 1
}

# Leaves a screen (by "&Salir" or by the close box) and opens it again.
leave_and_come_back() {  # window screen menu-button title-regex how
    if [[ $5 == close ]]; then
        click_close_box "$1"
    else
        click_control "$1" "$2" cmdSalir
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

directa=$(open_from_menu cmdDirecta '^Cinem.*tica Directa$')
sleep 0.4
click_control "$directa" frmDirecta cmdIni
drawing_of "$directa" drawing-started
click_control "$directa" frmDirecta vshombro up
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

click_control "$directa" frmDirecta cmdSalir
inversa=$(open_from_menu cmdInversa '^Cinem.*tica Inversa$')
sleep 0.4
click_control "$inversa" frmInversa cmdIni
inversa=$(check_window_state "$inversa" frmInversa cmdInversa '^Cinem.*tica Inversa$' \
    "$(px 11265)" "$(px 7575)")
click_control "$inversa" frmInversa cmdSalir

menu=$(window_named '^Menu Principal$') || fail "\"&Salir\" did not bring the menu back"
click_control "$menu" frmPrincipal cmdSalir
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after \"&Salir\""
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
echo "real_window_test: passed"
