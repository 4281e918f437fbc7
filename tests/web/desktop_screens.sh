#!/usr/bin/env bash
# The desktop program's four screens at 1920x1080, for the browser screenshots to be held
# to (screenshots_test.js): on a virtual display with openbox and an accessibility bus of
# its own, the program is driven with xdotool through the same steps the browser test
# takes, and for each state its window's client area is grabbed (NAME.png) and its
# controls' places are read from the live window over AT-SPI (NAME.json):
#   menu        the main menu as it opens
#   creditos    the credits screen
#   directa-inicio  the forward screen as it opens: its drawing area empty
#   directa     the forward screen after "&Procesar" and a few arrow clicks on each bar
#   inversa-si  the inverse screen after "&Iniciar" and a few clicks on y and z
#   inversa-no  then x down to 0: "NO hay solución", the drawing left as it was
# Needs Xvfb, openbox, xdotool, ImageMagick, dbus, at-spi2-core and python3-pyatspi
# (scripts/install-deps.sh test).
# Usage: desktop_screens.sh PROGRAM OUT_DIR
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the pictures}
here=$(cd "$(dirname "$0")" && pwd)
export CINEMATICA_LAYOUT=${CINEMATICA_LAYOUT:-$(dirname "$program")/cinematica-layout.tsv}

source "$here/../../scripts/x-session.sh"
x_session_dbus "$@"
rm -f "$out"/*.png "$out"/*.json
x_session_start desktop_screens "$out/logs" import

python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
    x_session_fail "pyatspi is missing; install it with scripts/install-deps.sh test"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$out/logs/program.log" 2>&1 &
x_session_track $!

window() {
    window_named "$1" || x_session_fail "no window named '$1' appeared"
}

# The window's client area and its controls, once it has painted.
grab() {  # window title name
    sleep 0.5
    import -window "$1" "png:$out/$3.png"
    "$python" -W ignore::DeprecationWarning "$here/desktop_controls.py" "$2" >"$out/$3.json"
}

menu=$(window '^Menu Principal$')
grab "$menu" 'Menu Principal' menu

click_control "$menu" frmPrincipal cmdCred
cred=$(window '^Créditos$')
grab "$cred" 'Créditos' creditos
click_control "$cred" frmCreditos cmdSalir

menu=$(window '^Menu Principal$')
click_control "$menu" frmPrincipal cmdDirecta
fwd=$(window 'Directa$')
grab "$fwd" 'Cinemática Directa' directa-inicio
click_control "$fwd" frmDirecta cmdIni
# Waist +3, shoulder -4, elbow +5, wrist +2; the browser test clicks the same arrows.
click_control "$fwd" frmDirecta vsCintura up 3
click_control "$fwd" frmDirecta vshombro down 4
click_control "$fwd" frmDirecta vscodo up 5
click_control "$fwd" frmDirecta vsmuneca up 2
grab "$fwd" 'Cinemática Directa' directa
click_control "$fwd" frmDirecta cmdSalir

menu=$(window '^Menu Principal$')
click_control "$menu" frmPrincipal cmdInversa
inv=$(window 'Inversa$')
click_control "$inv" frmInversa cmdIni
# From (18, 0, 12): y up 3 and z up 2, which the arm reaches, then x down to 0.
click_control "$inv" frmInversa vsY up 3
click_control "$inv" frmInversa vsZ up 2
grab "$inv" 'Cinemática Inversa' inversa-si
click_control "$inv" frmInversa vsX down 18
grab "$inv" 'Cinemática Inversa' inversa-no
