#!/usr/bin/env bash
# Renders the pictures of the README: the program runs in a virtual 1280x800 display
# and is driven through its four screens with xdotool, and each screen is grabbed
# with ImageMagick's import:
#   menu.png          the main menu
#   creditos.png      the credits screen
#   directa.png       the forward screen after "&Procesar" and a few joint moves
#   inversa-si.png    the inverse screen with a target it can reach
#   inversa-no.png    the inverse screen with a target out of reach
#
# Usage: scripts/screenshots.sh [BUILD_DIR [OUT_DIR]]   (default build/default docs)
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/install-deps.sh docs); the display
# and the window manager come from scripts/x-session.sh. The window manager is there so
# that the kinematics screens open maximised, as they do on a desktop, and every window
# has its title bar.
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${1:-build/default}
out_dir=${2:-docs}
program=$build_dir/screens/cinematica

[[ -x $program ]] || { echo "screenshots: build first ($program is missing)" >&2; exit 1; }
mkdir -p "$out_dir"
log_dir=$build_dir/screenshots-log
X_SESSION_SIZE=1280x800
# The controls are clicked at the places of this build's layout tables.
export CINEMATICA_LAYOUT=$build_dir/screens/cinematica-layout.tsv
source scripts/x-session.sh
x_session_start screenshots "$log_dir" import convert

window() {
    local id
    id=$(window_named "$1") || x_session_fail "no window named '$1' appeared"
    sleep 0.6  # let it paint
    echo "$id"
}

shoot() {  # window name
    sleep 0.5
    local raw
    raw=$(mktemp --suffix=.png)
    import -frame -window "$1" "png:$raw"
    # No metadata, so the committed file only changes when the picture does; a palette
    # of 128 colours keeps the antialiased lines and a fraction of the size.
    convert "$raw" -strip -colors 128 -define png:compression-level=9 "PNG8:$out_dir/$2.png"
    rm -f "$raw"
    echo "screenshots: $out_dir/$2.png"
}

"$program" &
x_session_track $!

menu=$(window '^Menu Principal$')
shoot "$menu" menu

click_control "$menu" frmPrincipal cmdCred
cred=$(window '^Créditos$')
shoot "$cred" creditos
click_control "$cred" frmCreditos cmdSalir

menu=$(window '^Menu Principal$')
click_control "$menu" frmPrincipal cmdDirecta
fwd=$(window 'Directa$')
click_control "$fwd" frmDirecta cmdIni
# A pose away from home: waist +15, shoulder -20, elbow +30, wrist +25.
click_control "$fwd" frmDirecta vsCintura up 15
click_control "$fwd" frmDirecta vshombro down 20
click_control "$fwd" frmDirecta vscodo up 30
click_control "$fwd" frmDirecta vsmuneca up 25
shoot "$fwd" directa
click_control "$fwd" frmDirecta cmdSalir

menu=$(window '^Menu Principal$')
click_control "$menu" frmPrincipal cmdInversa
inv=$(window 'Inversa$')
click_control "$inv" frmInversa cmdIni
# From (18, 0, 12): y to 6 and z to 16, which the arm reaches...
click_control "$inv" frmInversa vsY up 6
click_control "$inv" frmInversa vsZ up 4
shoot "$inv" inversa-si
# ... then x down to 0 with y still at 6, which it does not.
click_control "$inv" frmInversa vsX down 18
shoot "$inv" inversa-no
click_control "$inv" frmInversa cmdSalir
