#!/usr/bin/env bash
# End-to-end: starts the real program on a virtual X display and checks from a
# screenshot that its window sits centred at 271, 132 on a 1024 x 768 screen,
# with the light-blue frame, the title strip and the white background.
# Usage: window-on-xvfb.sh PATH/TO/Quarnel [SCREENSHOT.png]
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
keep_shot=${2:-}
command -v Xvfb >/dev/null || { echo "Xvfb not installed: skipped"; exit 77; }
for tool in xdotool import /usr/bin/convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  local status=$?
  # The program has no close command yet that works without a window manager.
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# A display number that no other server uses.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --name "Quarnel v2.0" | head -n 1)
[ -n "$wid" ] || { echo "window not found" >&2; cat "$work/app.log" >&2; exit 1; }
xdotool windowfocus --sync "$wid"

# Wait until the window has painted its frame, then take the shot.
shot="$work/shot.png"
pixel() { /usr/bin/convert "$shot" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgb/rgb/'; }
for _ in $(seq 50); do
  import -window root "$shot"
  [ "$(pixel 271 132)" = "rgb(94,174,255)" ] && break
  sleep 0.1
done
[ -n "$keep_shot" ] && cp "$shot" "$keep_shot"

failures=0
expect() { # x y colour what
  local actual
  actual=$(pixel "$1" "$2")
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
