#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG. The PNGs are committed, so this
# only needs running after the SVG changes. Uses rsvg-convert, or ImageMagick otherwise.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 48 128 256; do
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert -w "$size" -h "$size" cinematica.svg -o "cinematica-$size.png"
    else
        /usr/bin/convert -background none -density 300 cinematica.svg -resize "${size}x${size}" \
            "cinematica-$size.png"
    fi
done
