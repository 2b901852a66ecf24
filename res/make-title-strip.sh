#!/usr/bin/env bash
# Writes title-strip.png and its raw RGBA pixels title-strip.rgba (the form
# loads those; see ui/form/RawPicture.h): the 1 x 22 pixel vertical gradient of light blues that
# the window stretches over its title strip, with a darker bottom edge.
# Needs ImageMagick (the real convert, /usr/bin/convert).
set -euo pipefail
cd "$(dirname "$0")"
rows=(
  "95,174,251" "98,177,254" "103,181,255" "107,185,255" "115,188,255" "119,192,255"
  "127,196,255" "131,200,255" "142,204,253" "145,207,255" "153,211,251" "156,214,254"
  "164,217,251" "167,220,254" "173,224,255" "176,227,255" "187,232,251" "193,238,255"
  "188,236,255" "198,246,255" "193,244,255" "122,173,200"
)
args=()
for rgb in "${rows[@]}"; do
  args+=("xc:rgb($rgb)")
done
/usr/bin/convert -size 1x1 "${args[@]}" -append -strip -define png:exclude-chunks=date,time \
  PNG24:title-strip.png
/usr/bin/convert title-strip.png -depth 8 rgba:title-strip.rgba
