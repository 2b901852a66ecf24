#!/usr/bin/env bash
# Renders quarnel.svg to the PNGs of 16, 32 and 48 pixels (the hicolor theme),
# their raw RGBA pixels (the window icon; see ui/form/RawPicture.h), and packs
# quarnel.ico for Windows: 16, 32 and 48 pixels each in 32-bit colour, 256
# colours and 16 colours; 20, 24, 40 and 64 pixels in 32-bit colour (what
# Windows picks at 125 % to 200 % display scale for the 16 and 32 pixel
# places); 256 pixels as PNG (large icon views). Needs librsvg2-bin, icoutils
# and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
render() { # SIZE OUT.png: the drawing at SIZE pixels, 32-bit, without time stamps
  rsvg-convert -w "$1" -h "$1" quarnel.svg -o "$tmp/full.png"
  /usr/bin/convert "$tmp/full.png" -strip -define png:exclude-chunks=date,time "PNG32:$2"
}
ico_parts=()
for size in 48 32 16; do
  render "$size" "quarnel-$size.png"
  /usr/bin/convert "quarnel-$size.png" -depth 8 "rgba:quarnel-$size.rgba"
  # Palette images keep binary transparency only.
  for colours in 256 16; do
    /usr/bin/convert quarnel-"$size".png -channel A -threshold 50% +channel \
      -colors "$colours" -strip "PNG8:$tmp/q-$size-$colours.png"
    ico_parts+=("$tmp/q-$size-$colours.png")
  done
  ico_parts+=("quarnel-$size.png")
done
for size in 64 40 24 20; do
  render "$size" "$tmp/q-$size.png"
  ico_parts+=("$tmp/q-$size.png")
done
# The 256-pixel image stays PNG-compressed inside the icon (-r), as Windows
# expects for that size.
render 256 "$tmp/q-256.png"
icotool -c -o quarnel.ico "${ico_parts[@]}" -r "$tmp/q-256.png"
