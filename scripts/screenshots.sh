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
# Needs xvfb-run, openbox, xdotool and ImageMagick (scripts/install-deps.sh docs). The
# window manager is there so that the kinematics screens open maximised, as they do on
# a desktop, and every window has its title bar.
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${1:-build/default}
out_dir=${2:-docs}
program=$build_dir/screens/cinematica

if [[ -z ${CINEMATICA_SHOTS_IN_XVFB:-} ]]; then
    [[ -x $program ]] || { echo "screenshots: build first ($program is missing)" >&2; exit 1; }
    export CINEMATICA_SHOTS_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build_dir" "$out_dir"
fi

export QT_QPA_PLATFORM=xcb
# The program's own font sizes, whatever the machine's settings say.
export QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
mkdir -p "$out_dir"
command -v openbox >/dev/null || { echo "screenshots: openbox is missing" >&2; exit 1; }

fail() {
    echo "screenshots: $*" >&2
    exit 1
}

# Places in the windows' client areas, in pixels (the screens lay out their controls in
# twips, 15 to a pixel). An upper or lower arrow is a few pixels in from the bar's end.
menu_cmdCred=(68 96)
menu_cmdDirecta=(160 72)
menu_cmdInversa=(160 128)
cred_cmdSalir=(492 192)
fwd_cmdIni=(122 433)
fwd_cmdSalir=(184 433)
fwd_vsCintura_up=(161 155)
fwd_vshombro_down=(161 236)
fwd_vscodo_up=(161 251)
fwd_vsmuneca_up=(161 307)
inv_cmdIni=(628 476)
inv_cmdSalir=(694 476)
inv_vsX_down=(589 391)
inv_vsY_up=(249 357)
inv_vsZ_up=(377 99)

window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1) ||
        fail "no window named '$1' appeared"
    [[ -n $id ]] || fail "no window named '$1' appeared"
    sleep 0.6  # let it paint
    echo "$id"
}

click() {  # window x y [times]
    xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
    sleep 0.3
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

openbox &
wm=$!
"$program" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT

menu=$(window '^Menu Principal$')
shoot "$menu" menu

click "$menu" "${menu_cmdCred[@]}"
cred=$(window '^Créditos$')
shoot "$cred" creditos
click "$cred" "${cred_cmdSalir[@]}"

menu=$(window '^Menu Principal$')
click "$menu" "${menu_cmdDirecta[@]}"
fwd=$(window 'Directa$')
click "$fwd" "${fwd_cmdIni[@]}"
# A pose away from home: waist +15, shoulder -20, elbow +30, wrist +25.
click "$fwd" "${fwd_vsCintura_up[@]}" 15
click "$fwd" "${fwd_vshombro_down[@]}" 20
click "$fwd" "${fwd_vscodo_up[@]}" 30
click "$fwd" "${fwd_vsmuneca_up[@]}" 25
shoot "$fwd" directa
click "$fwd" "${fwd_cmdSalir[@]}"

menu=$(window '^Menu Principal$')
click "$menu" "${menu_cmdInversa[@]}"
inv=$(window 'Inversa$')
click "$inv" "${inv_cmdIni[@]}"
# From (18, 0, 12): y to 6 and z to 16, which the arm reaches...
click "$inv" "${inv_vsY_up[@]}" 6
click "$inv" "${inv_vsZ_up[@]}" 4
shoot "$inv" inversa-si
# ... then x down to 0 with y still at 6, which it does not.
click "$inv" "${inv_vsX_down[@]}" 18
shoot "$inv" inversa-no
click "$inv" "${inv_cmdSalir[@]}"
