# Shared by the end-to-end scripts and the other tests that need X (sourced):
# a virtual X display with the real program on it, screenshots and pixel
# probes, and the clean-up on exit.
# Exits 77 (skipped) when Xvfb is not installed.

command -v Xvfb >/dev/null || { echo "Xvfb not installed: skipped"; exit 77; }
for tool in xdotool import /usr/bin/convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
wid=""

session_cleanup() {
  local status=$?
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap session_cleanup EXIT

# Starts Xvfb with one 1024 x 768 screen on a display number that it picks
# itself (free for certain, even with other servers starting at the same
# time), and waits until it answers.
xvfb_start() {
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset \
    >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n 1 "$work/display")"
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
}

# Starts the program and gives its window the keyboard focus (with no window
# manager keys reach it only then). Sets app_pid and wid. The window is found
# by its process, as its title depends on the program's file name.
program_start() {
  # In the sanitizer build a leak report would turn the exit status into 1.
  LSAN_OPTIONS="suppressions=$e2e_dir/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) || true
  [ -n "$wid" ] || { echo "window not found" >&2; cat "$work/app.log" >&2; exit 1; }
  xdotool windowfocus --sync "$wid"
}

# Ends the program started by program_start.
program_stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  wid=""
}

# type_inputs DISTANCE FRICTION WEIGHT1 WEIGHT2: types the four inputs at a
# person's pace, the first into the edit box that has the focus and each next
# one after a Tab. At start and after Alt+L the focus is in Distancia with its
# text selected, so the texts replace what the boxes held.
type_inputs() {
  local first=1 text
  for text in "$@"; do
    [ "$first" -eq 1 ] || xdotool key Tab
    first=0
    xdotool type --delay 30 "$text"
  done
}

# box_window SECONDS: a visible window titled "Quarnel" other than the main
# window, which has the same title (a message box of the program); waits up to
# SECONDS for one, and prints nothing if none shows.
box_window() {
  local deadline=$((SECONDS + $1)) found
  while :; do
    found=$(xdotool search --onlyvisible --name '^Quarnel$' 2>/dev/null | grep -vx "$wid" | head -n 1) ||
      true
    [ -z "$found" ] || { echo "$found"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.1
  done
}

# take_shot FILE: a screenshot of the whole screen.
take_shot() { import -window root "$1"; }

# pixel FILE X Y: the colour at X, Y as rgb(r,g,b).
pixel() { /usr/bin/convert "$1" -format "%[pixel:p{$2,$3}]" info: | sed 's/srgb/rgb/'; }

# count_colour FILE WxH+X+Y COLOUR: how many pixels of the area have exactly
# that colour.
count_colour() {
  /usr/bin/convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format "%[fx:round(mean*w*h)]" info:
}

# area_sum FILE WxH+X+Y: a checksum of the area's pixels.
area_sum() { /usr/bin/convert "$1" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }

# window_position WID: "X Y" of the window.
window_position() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# window_size WID: "W H" of the window.
window_size() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}'
}

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# check WHAT COMMAND...: runs the check, prints "ok" or "FAIL" with WHAT and
# counts the failures in $failures.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "FAIL $what"
    failures=$((failures + 1))
  fi
}

# keep FILE NAME: copies a screenshot to $keep_shots/NAME when that is set.
keep() { [ -z "${keep_shots:-}" ] || cp "$1" "$keep_shots/$2"; }

# close_with_x WX WY SECONDS: clicks the window's "X" button (the window at
# WX, WY) and checks that the program ends within SECONDS with status 0.
close_with_x() {
  xdotool mousemove $(($1 + 462)) $(($2 + 9)) click 1
  ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  check "X ends the program" wait_until "$3" ended
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  check "exit status 0 (was $status)" test "$status" -eq 0
  [ "$status" -eq 0 ] || cat "$work/app.log"
}
