#!/bin/sh
# Renders the icon bitmaps from section-calc.svg (rsvg-convert from
# librsvg2-bin, convert from imagemagick), each with a 1-bit transparency
# mask:
#   section-calc-16.png, section-calc-32.png  the window icon, 256 colours
#   section-calc-app-32.png                   the application icon, 16 colours
# Run it after editing the SVG, and commit the bitmaps (and the .ico files
# that make-ico.py writes from them) with it.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" section-calc.svg -o "$work/$size.png"
  convert "$work/$size.png" -channel A -threshold 50% +channel -colors 255 -strip \
    "PNG8:section-calc-$size.png"
done

# The application icon keeps to the flat colours that the drawing is made
# of (no more than 16): every pixel takes the nearest of them.
colours=$(grep -o '#[0-9a-f]\{6\}' section-calc.svg | sort -u | sed 's/^/xc:/')
[ "$(echo "$colours" | wc -l)" -le 16 ]
# shellcheck disable=SC2086  # one argument per colour
convert $colours +append "$work/palette.png"
convert "$work/32.png" -alpha off -dither None -remap "$work/palette.png" "$work/flat.png"
convert "$work/32.png" -alpha extract -threshold 50% "$work/mask.png"
convert "$work/flat.png" "$work/mask.png" -alpha off -compose CopyOpacity -composite -strip \
  "PNG8:section-calc-app-32.png"

# The Windows icon files from the bitmaps (make-ico.py).
python3 make-ico.py
