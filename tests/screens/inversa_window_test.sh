#!/usr/bin/env bash
# The inverse screen in a real X window: from the main menu open "Cinematica Inversa",
# press "&Iniciar", then click the upper arrow of vsX until the target (x, 0, 12) is out
# of reach. Checked on screenshots: the verdict label's text colour and the arm's colours.
#
# Runs under openbox, where the screen opens maximised.
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/install-deps.sh test).
# Usage: inversa_window_test.sh PROGRAM SHOT_DIR
set -euo pipefail

program=${1:?program to run}
shots=${2:?folder for the screenshots}

source "$(dirname "$0")/../../scripts/x-session.sh"
x_session_start inversa_window_test "$shots" import convert

lblSol=$(control_crop frmInversa lblSol)  # the verdict label, WxH+X+Y

fail() {
    echo "inversa_window_test: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

# Pixels of one colour (allowing for smoothing) inside a region (WxH+X+Y, or the whole
# picture when empty), with the verdict label blacked out when the third argument is "nolabel".
count() {
    local shot=$1 colour=$2 mode=${3:-} region=${4:-}
    local args=("$shot")
    if [[ $mode == nolabel ]]; then
        local w h x y
        IFS='x+' read -r w h x y <<<"$lblSol"
        args+=(-fill black -draw "rectangle $x,$y $((x + w)),$((y + h))")
    fi
    if [[ -n $region ]]; then
        args+=(-crop "$region" +repage)
    fi
    convert "${args[@]}" -fuzz 15% -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format "%[fx:round(mean*w*h)]" info:
}

shoot() {
    sleep 0.4
    import -window "$inv" "$shots/$1.png"
    echo "$shots/$1.png"
}

# Colours as the screen shows them (the program's 0xBBGGRR values turned around).
green="rgb(0,255,0)"
red="rgb(255,0,0)"
blue="rgb(0,0,255)"       # link 1
magenta="rgb(255,0,255)"  # the fingers

"$program" &
x_session_track $!

menu=$(window_named '^Menu Principal$') || fail "the main menu did not appear"
sleep 0.5
click_control "$menu" frmPrincipal cmdInversa

inv=$(window_named 'Inversa$') || fail "the inverse screen did not appear"
sleep 0.5

shot=$(shoot 0-fresh)
(($(count "$shot" "$blue" nolabel) == 0)) || fail "the fresh screen already shows a drawing"

click_control "$inv" frmInversa cmdIni
shot=$(shoot 1-started)
(($(count "$shot" "$green" "" "$lblSol") > 20)) || fail "after Iniciar the verdict is not green"
blue_before=$(count "$shot" "$blue" nolabel)
magenta_before=$(count "$shot" "$magenta" nolabel)
((blue_before > 50)) || fail "after Iniciar no blue link is drawn ($blue_before pixels)"
((magenta_before > 20)) || fail "after Iniciar no gripper is drawn ($magenta_before pixels)"

# vsX starts at 18; (19..26, 0, 12) are reachable, (27, 0, 12) is the first that is not.
for x in $(seq 19 27); do
    click_control "$inv" frmInversa vsX up
    shot=$(shoot "2-x$x")
    greens=$(count "$shot" "$green" "" "$lblSol")
    reds=$(count "$shot" "$red" "" "$lblSol")
    if ((x < 27)); then
        ((greens > 20 && reds == 0)) || fail "at x = $x the verdict is not green"
        blue_before=$(count "$shot" "$blue" nolabel)
        magenta_before=$(count "$shot" "$magenta" nolabel)
    else
        ((reds > 20 && greens == 0)) || fail "at x = $x the verdict is not red"
        # No solution: the last drawing stays as it was.
        (($(count "$shot" "$blue" nolabel) == blue_before)) || fail "the drawing changed at x = $x"
        (($(count "$shot" "$magenta" nolabel) == magenta_before)) ||
            fail "the gripper changed at x = $x"
    fi
done

echo "PASS: inverse screen in a real window (screenshots in $shots)"
