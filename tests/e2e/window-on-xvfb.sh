#!/usr/bin/env bash
# End-to-end: starts the real program on a virtual X display and checks from a
# screenshot that its window sits centred at 271, 132 on a 1024 x 768 screen,
# with the light-blue frame, the title strip and the white background.
# Usage: window-on-xvfb.sh PATH/TO/Quarnel [SCREENSHOT.png]
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
keep_shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"
xvfb_start
program_start "$program"

# Wait until the window has painted its frame, then take the shot.
shot="$work/shot.png"
for _ in $(seq 50); do
  take_shot "$shot"
  [ "$(pixel "$shot" 271 132)" = "rgb(94,174,255)" ] && break
  sleep 0.1
done
[ -n "$keep_shot" ] && cp "$shot" "$keep_shot"

failures=0
expect() { # x y colour what
  local actual
  actual=$(pixel "$shot" "$1" "$2")
  if [ "$actual" != "$3" ]; then
    echo "FAIL $4 at $1,$2: $actual, expected $3"
    failures=$((failures + 1))
  else
    echo "ok   $4 at $1,$2: $actual"
  fi
}
frame="rgb(94,174,255)"
white="rgb(255,255,255)"
expect 271 132 "$frame" "frame, top left corner"
expect 752 132 "$frame" "frame, top right corner"
expect 271 635 "$frame" "frame, bottom left corner"
expect 752 635 "$frame" "frame, bottom right corner"
expect 271 400 "$frame" "frame, left edge"
expect 270 400 "rgb(0,0,0)" "desktop left of the window"
expect 753 400 "rgb(0,0,0)" "desktop right of the window"
expect 571 133 "rgb(95,174,251)" "title strip, top row"
expect 571 143 "rgb(156,214,254)" "title strip, middle"
expect 571 152 "rgb(122,173,200)" "title strip, bottom edge"
expect 571 153 "$white" "background below the strip"
expect 321 432 "$white" "background left of the dial"
[ "$failures" -eq 0 ]
