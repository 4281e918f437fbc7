#!/usr/bin/env bash
# Drives the built program in a real X window on a virtual display, as a user would:
# menu -> "Cinematica Directa" -> "&Procesar" -> upper arrow of the shoulder bar, then
# checks the screenshot for the white grid and the blue, green, red and magenta parts
# of the arm, goes back to the menu and ends the program with "&Salir", which must end
# it with status 0. Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh test).
# Usage: real_window_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the screenshots}

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display real_window_test "$out" xdotool import convert compare

fail() {
    echo "real_window_test: $*" >&2
    [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
    import -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}

# Places inside a window's client area are laid out in twips; 15 twips make a pixel.
px() { echo $(( ($1 + 7) / 15 )); }

# The visible window with this title, waited for up to five seconds.
window_named() {
    local id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Clicks the centre of a control given by its place in twips in the window's client area.
click_control() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + $(px $((left + width / 2))))) $((Y + $(px $((top + height / 2))))) click 1
    sleep 0.5
}

# Pixels of the cropped picture within a small distance of the colour.
pixels_of() {
    convert "$1" -fuzz 3% -fill black +opaque "$2" -fill white -opaque "$2" \
        -colorspace gray -format "%[fx:round(mean*w*h)]" info:
}

LC_ALL=C.UTF-8 "$program" &
pid=$!

menu=$(window_named "^Menu Principal$") || fail "no window titled \"Menu Principal\""
click_control "$menu" 1920 840 975 495          # cmdDirecta
[[ -z "$(xdotool search --onlyvisible --name '^Menu Principal$' 2>/dev/null || true)" ]] ||
    fail "the menu is still visible after \"Cinematica Directa\""
directa=$(window_named "^Cinem.*tica Directa$") || fail "the forward screen did not appear"

click_control "$directa" 1440 6315 795 375      # cmdIni, "&Procesar"
import -window root "$out/started.png"
# The upper arrow of vshombro: the square at the top of the 135 x 615 twips bar.
click_control "$directa" 2355 3000 135 135
import -window root "$out/shoulder-up.png"

# The part of the drawing area that holds the grid and the arm and no control: from
# the bars' right edge to just left of cy, from below cz to above cx (twips 2550..8400
# across, 1950..5175 down).
eval "$(xdotool getwindowgeometry --shell "$directa")"
crop="$(px 5850)x$(px 3225)+$((X + $(px 2550)))+$((Y + $(px 1950)))"
convert "$out/shoulder-up.png" -crop "$crop" +repage "$out/drawing.png"
convert "$out/started.png" -crop "$crop" +repage "$out/drawing-started.png"

for colour in "#FFFFFF:white grid" "#0000FF:blue link" "#00FF00:green link" \
    "#FF0000:red link" "#FF00FF:magenta gripper"; do
    value=${colour%%:*}
    n=$(pixels_of "$out/drawing.png" "$value")
    echo "real_window_test: ${colour#*:}: $n pixels"
    (( n >= 20 )) || fail "the ${colour#*:} is not drawn ($n pixels of $value)"
done
# The shoulder moved by one degree: the picture is not the one after "&Procesar".
changed=$(compare -metric AE "$out/drawing-started.png" "$out/drawing.png" null: 2>&1 || true)
echo "real_window_test: pixels changed by the arrow: $changed"
[[ "$changed" =~ ^[0-9]+$ ]] && (( changed > 0 )) || fail "the upper arrow did not redraw the arm"

click_control "$directa" 2400 6315 735 375      # cmdSalir of the forward screen
menu=$(window_named "^Menu Principal$") || fail "\"&Salir\" did not bring the menu back"
[[ -z "$(xdotool search --onlyvisible --name '^Cinem.*tica Directa$' 2>/dev/null || true)" ]] ||
    fail "the forward screen is still visible"
click_control "$menu" 3360 1200 855 495         # cmdSalir of the menu

for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after \"&Salir\""
status=0
wait "$pid" || status=$?
pid=
(( status == 0 )) || fail "the program ended with status $status"
echo "real_window_test: passed"
