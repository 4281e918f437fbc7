#!/usr/bin/env bash
# The program as a native Wayland client of GNOME's mutter (nested in a virtual X display,
# scripts/mutter-session.sh), as users get it once Qt's Wayland plugin is installed. A
# Wayland client learns nothing of where its windows are, and neither does this test: it
# finds a window on the screenshot of the desktop, by the window colour that fills it and
# the frame Qt draws around it (3 pixels at the sides and the bottom, a title bar of 30).
# Both kinematics screens open maximised; restored at once they have their normal client
# size; maximised, left by "&Salir" and opened again they are maximised and restore to
# the normal size once more; left restored they come back restored at that size. At last
# "&Salir" on the menu ends the program with status 0.
# Needs Xvfb, mutter, xwayland, qt6-wayland, xdotool and ImageMagick
# (scripts/install-deps.sh test).
# Usage: wayland_window_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the screenshots}

source "$(dirname "$0")/../../scripts/x-session.sh"
source "$(dirname "$0")/../../scripts/mutter-session.sh"
x_session_dbus "$@"
mutter_session_start wayland_window_test "$out" import convert
input=$X_SESSION_INPUT_DISPLAY
unset QT_QPA_PLATFORM  # Qt picks its Wayland plugin on a Wayland session
# In a sanitized build: a leak report's stack is unwound in full, so that the allocations
# Qt's Wayland plugin keeps to the end (tests/lsan.supp) are told from the program's own.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

fail() {
    echo "wayland_window_test: $*" >&2
    DISPLAY=$input import -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}

# Qt's window colour and the frame it draws around the client area.
window_colour="rgb(239,239,239)"
frame_left=3 frame_top=30 frame_extra_width=6 frame_extra_height=33
screen_w=${X_SESSION_SIZE%x*} screen_h=${X_SESSION_SIZE#*x}

# Sets FX FY FW FH to the box the window colour fills on the screen: the shown window
# with its frame. (A plain PPM: PNG takes seconds to pack the desktop's gradient.)
find_frame() {
    DISPLAY=$input import -window root "$out/screen.ppm"
    local box
    box=$(convert "$out/screen.ppm" -fill black +opaque "$window_colour" \
        -fill white -opaque "$window_colour" -format "%@" info: 2>/dev/null)
    [[ -n $box ]] || box=0x0+0+0  # no window shown
    IFS='x+' read -r FW FH FX FY <<<"$box"
}

# Whether the shown window's client area is WIDTH x HEIGHT (the whole screen's frame
# when maximised).
client_is() {  # width height
    local FX FY FW FH
    find_frame
    ((FW == $1 + frame_extra_width && FH == $2 + frame_extra_height))
}

maximised() {
    local FX FY FW FH
    find_frame
    ((FX == 0 && FY == 0 && FW == screen_w && FH == screen_h))
}

describe() {
    local FX FY FW FH
    find_frame
    echo "a frame of ${FW}x$FH at $FX,$FY"
}

# A click on a control of the shown window.
click_in() {  # screen control
    local FX FY FW FH x y
    find_frame
    read -r x y <<<"$(control_point "$1" "$2")"
    # The pointer rests a moment first: mutter may still be passing it to the window.
    DISPLAY=$input xdotool mousemove $((FX + frame_left + x)) $((FY + frame_top + y))
    sleep 0.15
    DISPLAY=$input xdotool click 1
    sleep 0.3
}

# mutter's own keys: Super+Up maximises the focused window, Super+Down restores it.
press() {  # keys
    DISPLAY=$input xdotool key "$1"
}

menu_width=$(px 4680) menu_height=$(px 3195)
menu_shown() {
    client_is "$menu_width" "$menu_height"
}

open_from_menu() {  # menu-button what
    eventually menu_shown || fail "the menu is not shown ($(describe))"
    click_in frmPrincipal "$1"
    eventually not menu_shown || fail "the menu is still shown after $1"
    eventually maximised || fail "$2 is not shown maximised ($(describe))"
}

leave() {  # screen
    click_in "$1" cmdSalir
    eventually menu_shown || fail "\"&Salir\" on $1 does not bring the menu back ($(describe))"
}

restore_to() {  # width height what
    press super+Down
    eventually client_is "$1" "$2" ||
        fail "$3 restores to $(describe), not a client area of $1x$2"
}

# One kinematics screen, from its first show.
check_screen() {  # screen menu-button start-button width height
    local screen=$1 button=$2 start=$3 width=$4 height=$5
    open_from_menu "$button" "$screen"
    click_in "$screen" "$start"
    restore_to "$width" "$height" "$screen, restored after its first show,"
    press super+Up
    eventually maximised || fail "$screen does not maximise again ($(describe))"
    leave "$screen"
    open_from_menu "$button" "$screen"
    restore_to "$width" "$height" "$screen, maximised, left and opened again,"
    local round
    for round in 1 2; do
        leave "$screen"
        click_in frmPrincipal "$button"
        eventually not menu_shown || fail "the menu is still shown after $button"
        eventually client_is "$width" "$height" ||
            fail "$screen left restored comes back as $(describe) (round $round)"
    done
    leave "$screen"
    echo "wayland_window_test: $screen restores to ${width}x$height"
}

"$program" &
x_session_track $!
pid=$!

eventually menu_shown || fail "the menu did not appear ($(describe))"
# A native Wayland client: no X11 window of the program on mutter's XWayland display.
[[ -z $(xdotool search --name '^Menu Principal$' 2>/dev/null || true) ]] ||
    fail "the program runs on XWayland, not as a Wayland client"

check_screen frmDirecta cmdDirecta cmdIni "$(px 10125)" "$(px 7275)"
check_screen frmInversa cmdInversa cmdIni "$(px 11265)" "$(px 7575)"

click_in frmPrincipal cmdSalir
program_ended "$pid" || fail "the program is still running after \"&Salir\""
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
echo "wayland_window_test: passed"
