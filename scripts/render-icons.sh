#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its two drawings: the
# small drawing (thicker orbits) for 16 to 32 pixels, the full one above.
# Needs rsvg-convert (Debian librsvg2-bin); run it after changing an SVG.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
  svg=halvora.svg
  [ "$size" -le 32 ] && svg=halvora-small.svg
  rsvg-convert -w "$size" -h "$size" "$svg" -o "halvora-$size.png"
done
echo "icons: rendered $(ls halvora-*.png | wc -l) PNG files"
