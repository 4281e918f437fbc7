#!/usr/bin/env bash
# By hand, not part of `make test` or CI: the window-state rounds of the real-window test
# (tests/screens/real_window_test.sh) on KDE's window manager, kwin_wayland, with the
# program as an X11 client on its XWayland display (scripts/kwin-session.sh). On each
# kinematics screen: it opens maximised; left by "&Salir" and opened again from the menu
# it is maximised again; restored it has its normal size, centred; left restored it comes
# back to the same pixel, three times over; moved and left it comes back where it was
# moved to. Each check prints a PASS or FAIL line, and the rounds go on after a failure,
# so one run shows everything kwin does; the script exits 1 if any check failed.
# The windows' _NET_WM_STATE and WM_STATE changes are logged to OUTPUT_DIR/*-spy.log.
# Needs Xvfb, kwin-wayland, kwin-style-breeze, xwayland, dbus, xdotool, xprop, xwininfo
# and ImageMagick's import (for the screenshot after a failure).
# Usage: scripts/kwin-window-test.sh [PROGRAM [OUTPUT_DIR]]
#   (defaults: build/default/screens/cinematica, build/kwin-window; CINEMATICA_LAYOUT
#   names another layout table than the default build's)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/default/screens/cinematica}
out=${2:-$root/build/kwin-window}

source "$root/scripts/x-session.sh"
source "$root/scripts/kwin-session.sh"
x_session_dbus "$@"
[[ -x $program ]] || x_session_fail "no program at $program (build it first)"
kwin_session_start kwin-window-test "$out" import
export QT_QPA_PLATFORM=xcb
# Pointer and screenshots go to the outer display, where kwin sees real input.
input=$X_SESSION_INPUT_DISPLAY

# The PASS and FAIL lines go to the script's output from inside $(...) as well.
exec {report}>&1
failures=0
pass() {
    echo "PASS $*" >&"$report"
}
failed() {
    echo "FAIL $*" >&"$report"
    failures=$((failures + 1))
    DISPLAY=$input import -window root "$out/failure-$failures.png" 2>/dev/null || true
}
# Ends the run at once: what follows needs this step. (Inside $(...) it ends the
# subshell; the callers end too.)
give_up() {
    failed "$*"
    echo "kwin-window-test: $failures failed; stopped" >&2
    exit 1
}

focused() {
    [[ $(window_state "$1") == *_NET_WM_STATE_FOCUSED* ]]
}

# What the window is now: its state and its client area.
facts() {  # window
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    echo "state [$(window_state "$1")], client ${WIDTH}x$HEIGHT at $X,$Y"
}

# PASS when the check holds, FAIL with what the window is now when it does not.
check() {  # window what check...
    local window=$1 what=$2
    shift 2
    if "$@"; then
        pass "$what"
    else
        failed "$what: $(facts "$window")"
    fi
}

# Not maximised, with its client area at "X Y WIDTH HEIGHT".
restored_at() {  # window place
    local X Y WIDTH HEIGHT
    client_geometry "$1"
    ! maximised "$1" && [[ "$X $Y $WIDTH $HEIGHT" == "$2" ]]
}

spy() {  # window name
    xprop -id "$1" -spy _NET_WM_STATE WM_STATE >>"$out/$2-spy.log" 2>&1 &
    x_session_track $!
}

open_from_menu() {  # menu-button title-regex
    local menu window
    menu=$(window_named '^Menu Principal$') || give_up "the menu is shown"
    eventually focused "$menu" || true
    click_in "$menu" frmPrincipal "$1"
    # kwin now and then drops the first click on the menu just shown again; a second
    # one is noted, and a second loss ends the run.
    if ! eventually not window_visible '^Menu Principal$'; then
        echo "kwin-window-test: the click on $1 was lost ($(facts "$menu")); again" >&2
        click_in "$menu" frmPrincipal "$1"
        eventually not window_visible '^Menu Principal$' ||
            give_up "the menu goes after $1: $(facts "$menu")"
    fi
    window=$(window_named "$2") || give_up "a window \"$2\" comes after $1"
    eventually focused "$window" || true
    sleep 0.4
    echo "$window"
}

leave_and_come_back() {  # window screen menu-button title-regex
    click_in "$1" "$2" cmdSalir
    eventually not window_visible "$4" || give_up "$2 goes after \"&Salir\""
    open_from_menu "$3" "$4"
}

rounds() {  # screen menu-button title-regex normal-width normal-height
    local screen=$1 button=$2 title=$3 width=$4 height=$5
    local window X Y WIDTH HEIGHT round
    window=$(open_from_menu "$button" "$title") || exit 1
    spy "$window" "$screen"
    # "&Salir" is offered once the screen has worked ("&Procesar").
    click_in "$window" "$screen" cmdIni

    check "$window" "$screen opens maximised" eventually maximised "$window"
    for round in 1 2; do
        window=$(leave_and_come_back "$window" "$screen" "$button" "$title") || exit 1
        check "$window" "$screen maximised, left by \"&Salir\" and opened again: maximised (round $round)" \
            eventually maximised "$window"
    done

    # Restored: the normal client area, centred.
    maximised "$window" && toggle_maximised "$window"
    eventually not maximised "$window" || give_up "$screen restores: $(facts "$window")"
    client_geometry "$window"
    local screen_w=${X_SESSION_SIZE%x*} screen_h=${X_SESSION_SIZE#*x}
    if ((WIDTH == width && HEIGHT == height && X * 2 + WIDTH - screen_w <= 2 &&
        screen_w - X * 2 - WIDTH <= 2 && Y * 2 + HEIGHT - screen_h <= 2 &&
        screen_h - Y * 2 - HEIGHT <= 2)); then
        pass "$screen restored: ${width}x$height, centred"
    else
        failed "$screen restored: ${width}x$height, centred: $(facts "$window")"
    fi

    # Left restored, it comes back to the same pixel, however often.
    local restored="$X $Y $WIDTH $HEIGHT"
    for round in 1 2 3; do
        window=$(leave_and_come_back "$window" "$screen" "$button" "$title") || exit 1
        check "$window" "$screen restored, left and opened again: at $restored (round $round)" \
            restored_at "$window" "$restored"
    done

    # Moved and left, it comes back where it was moved to.
    maximised "$window" && toggle_maximised "$window"
    xdotool windowmove "$window" 100 150
    sleep 0.5
    client_geometry "$window"
    local moved="$X $Y $WIDTH $HEIGHT"
    [[ $moved != "$restored" ]] || failed "$screen moves: $(facts "$window")"
    window=$(leave_and_come_back "$window" "$screen" "$button" "$title") || exit 1
    check "$window" "$screen moved, left and opened again: at $moved" \
        restored_at "$window" "$moved"
    click_in "$window" "$screen" cmdSalir
    eventually not window_visible "$title" || give_up "$screen goes after \"&Salir\""
}

"$program" >"$out/program.log" 2>&1 &
x_session_track $!
pid=$!

# (rounds runs in this shell: its failures count.)
rounds frmDirecta cmdDirecta '^Cinem.*tica Directa$' "$(px 10125)" "$(px 7275)"
rounds frmInversa cmdInversa '^Cinem.*tica Inversa$' "$(px 11265)" "$(px 7575)"

menu=$(window_named '^Menu Principal$') || give_up "the menu comes back"
click_in "$menu" frmPrincipal cmdSalir
status=running
program_ended "$pid" && { status=0 && wait "$pid" || status=$?; }
if [[ $status == 0 ]]; then
    pass "the menu's \"&Salir\" ends the program with status 0"
else
    failed "the menu's \"&Salir\" ends the program with status 0: $status"
fi

if ((failures > 0)); then
    echo "kwin-window-test: $failures failed (screenshots and logs in $out)" >&2
    exit 1
fi
echo "kwin-window-test: all passed"
