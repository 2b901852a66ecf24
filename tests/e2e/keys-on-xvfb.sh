#!/usr/bin/env bash
# End-to-end: the keyboard of the real program on a virtual X display, with
# keys sent as fast as xdotool types them.
# - Keys typed right after Alt+L land in Distancia, where the clear command
#   leaves the focus.
# - Alt+X, no accelerator, changes nothing in the edit box.
# - Alt+Shift+C calculates as Alt+C does.
# The results are checked against the same numbers typed at leisure: the
# result labels must look the same, and no error box may appear.
# Usage: keys-on-xvfb.sh PATH/TO/Quarnel
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
source "$(dirname "$0")/xvfb-session.sh"
xvfb_start
program_start "$program"


read -r wx wy < <(window_position "$wid")
results_area="210x82+$((wx + 260))+$((wy + 68))"
shot="$work/shot.png"
last=""
# The result labels and the dial unchanged over two shots.
results_at_rest() {
  take_shot "$shot"
  local now
  now=$(area_sum "$shot" "$results_area")$(area_sum "$shot" "249x249+$((wx + 113))+$((wy + 235))")
  [ "$now" = "$last" ] && return 0
  last=$now
  sleep 0.3
  return 1
}
results() { take_shot "$shot" && area_sum "$shot" "$results_area"; }
no_error_box() { [ -z "$(box_window 0)" ]; }

# Typed at leisure from the start state (focus in Distancia, its text
# selected): 12, 0.7, 1000, 1500 give 15.72 m/s and 56.6 km/h.
type_inputs 12 0.7 1000 1500
xdotool key alt+c
wait_until 10 results_at_rest
reference=$(results)

# Other results in between: 10 instead of 12.
xdotool key alt+l
sleep 0.5
type_inputs 10 0.7 1000 1500
xdotool key alt+c
wait_until 10 results_at_rest
check "the results change with the distance" test "$(results)" != "$reference"

# Fast, with the focus in Peso2: Alt+L and 12 at once, Alt+X, the other
# three values again, then Alt+Shift+C. Sent as xdotool sends them, without
# type_inputs' pause between characters, as that speed is what is tested.
xdotool key alt+l type "12"
xdotool key alt+x
for value in 0.7 1000 1500; do
  xdotool key Tab type "$value"
done
xdotool key alt+shift+c
sleep 0.5
check "no error box" no_error_box
last=""
wait_until 10 results_at_rest
check "12 typed right after Alt+L, Alt+X ignored, Alt+Shift+C calculated" \
  test "$(results)" = "$reference"

[ "$failures" -eq 0 ]
