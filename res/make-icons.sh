#!/usr/bin/env bash
# Renders quarnel.svg to the PNGs of 16, 32 and 48 pixels (the hicolor theme),
# their raw RGBA pixels (the window icon; see ui/form/RawPicture.h), and packs
# quarnel.ico for Windows: each size in 32-bit colour, 256 colours and 16
# colours. Needs librsvg2-bin, icoutils and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ico_parts=()
for size in 48 32 16; do
  rsvg-convert -w "$size" -h "$size" quarnel.svg -o "$tmp/full.png"
  /usr/bin/convert "$tmp/full.png" -strip -define png:exclude-chunks=date,time \
    "PNG32:quarnel-$size.png"
  /usr/bin/convert "quarnel-$size.png" -depth 8 "rgba:quarnel-$size.rgba"
  # Palette images keep binary transparency only.
  for colours in 256 16; do
    /usr/bin/convert quarnel-"$size".png -channel A -threshold 50% +channel \
      -colors "$colours" -strip "PNG8:$tmp/q-$size-$colours.png"
    ico_parts+=("$tmp/q-$size-$colours.png")
  done
  ico_parts+=("quarnel-$size.png")
done
icotool -c -o quarnel.ico "${ico_parts[@]}"
