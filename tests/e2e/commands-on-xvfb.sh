#!/usr/bin/env bash
# End-to-end: the window's commands in the real program on a virtual X display.
# Types the worked example and calculates (both result labels and the dial
# change), clears and calculates again (an error box, closed with Return),
# opens and closes the About box (centred on the screen), drags the title strip
# with the left and the right button (the window follows), and clicks "X" (the
# program ends with exit status 0).
# Usage: commands-on-xvfb.sh PATH/TO/Quarnel [FOLDER-FOR-SCREENSHOTS]
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
keep_shots=${2:-}
source "$(dirname "$0")/xvfb-session.sh"
xvfb_start
program_start "$program"


read -r wx wy < <(window_position "$wid")
# The result labels' areas, and two probes on the dial's face along the
# needle at 0 and at 51.67 km/h (centre 124, 124 of the dial at 113, 235; the
# scale starts at 125 degrees clockwise from 3 o'clock, 1.16 degrees per km/h).
ms_area="203x31+$((wx + 262))+$((wy + 70))"
kh_area="205x30+$((wx + 262))+$((wy + 122))"
dial_area="249x249+$((wx + 113))+$((wy + 235))"
dial_cx=$((wx + 113 + 124))
dial_cy=$((wy + 235 + 124))
probe() { # angle in degrees, radius: "x y"
  awk -v a="$1" -v r="$2" -v cx="$dial_cx" -v cy="$dial_cy" \
    'BEGIN { t = a * 3.14159265 / 180; printf "%d %d\n", cx + r * cos(t), cy + r * sin(t) }'
}
read -r zero_x zero_y < <(probe 125 60)
read -r result_x result_y < <(probe 184.94 60)

cyan="rgb(0,255,255)"
navy="rgb(0,0,128)"
start_shot="$work/start.png"
take_shot "$start_shot"
start_cyan=$(count_colour "$start_shot" "$ms_area" "$cyan")
start_navy=$(count_colour "$start_shot" "$kh_area" "$navy")

# --- calculate: 10, 0.7, 1000, 1500 -------------------------------------------
type_inputs 10 0.7 1000 1500
xdotool key alt+c

shot="$work/calculated.png"
last_dial=""
needle_settled() { # on the result: the dial unchanged since the last shot
  take_shot "$shot"
  local dial
  dial=$(area_sum "$shot" "$dial_area")
  [ "$dial" = "$last_dial" ] || { last_dial=$dial; return 1; }
  [ "$(count_colour "$shot" "$ms_area" "$cyan")" -gt "$start_cyan" ] &&
    [ "$(count_colour "$shot" "$kh_area" "$navy")" -gt "$start_navy" ] &&
    [ "$(pixel "$shot" "$result_x" "$result_y")" != "$(pixel "$start_shot" "$result_x" "$result_y")" ] &&
    [ "$(pixel "$shot" "$zero_x" "$zero_y")" != "$(pixel "$start_shot" "$zero_x" "$zero_y")" ]
}
check "results shown in both labels, needle moved from 0 to the result" wait_until 10 needle_settled
keep "$shot" calculated.png
calculated_cyan=$(count_colour "$shot" "$ms_area" "$cyan")

# --- clear, then calculate on the start state: an error box -----------------
xdotool key alt+l
xdotool key alt+c
box=$(box_window 10)
check "error box titled Quarnel appears" test -n "$box"
if [ -n "$box" ]; then
  sleep 0.2
  take_shot "$work/error.png"
  keep "$work/error.png" error-box.png
  xdotool windowfocus --sync "$box"
  xdotool key Return
  box_gone() { [ -z "$(box_window 0)" ]; }
  check "error box closed by Return" wait_until 5 box_gone
fi
take_shot "$shot"
check "results kept after the error" test "$(count_colour "$shot" "$ms_area" "$cyan")" -eq "$calculated_cyan"

# --- About box: centred on the screen, closed by Esc -------------------------
xdotool windowfocus --sync "$wid"
xdotool key alt+a
box=$(box_window 10)
check "About box titled Quarnel appears" test -n "$box"
if [ -n "$box" ]; then
  sleep 0.2
  take_shot "$work/about.png"
  keep "$work/about.png" about-box.png
  read -r bx by < <(window_position "$box")
  read -r bw bh < <(window_size "$box")
  centred() { [ $((2 * bx + bw - 1024)) -ge -3 ] && [ $((2 * bx + bw - 1024)) -le 3 ] &&
    [ $((2 * by + bh - 768)) -ge -3 ] && [ $((2 * by + bh - 768)) -le 3 ]; }
  check "About box centred on the screen ($bx, $by, $bw x $bh)" centred
  xdotool windowfocus --sync "$box"
  xdotool key Escape
  check "About box closed by Esc" wait_until 5 box_gone
fi

# --- drag the title strip -------------------------------------------------------
drag() { # button dx dy, from a point of the strip
  local x=$((wx + 350)) y=$((wy + 10))
  xdotool mousemove "$x" "$y" mousedown "$1"
  xdotool mousemove $((x + $2 / 2)) $((y + $3 / 2))
  xdotool mousemove $((x + $2)) $((y + $3)) mouseup "$1"
}
at() { [ "$(window_position "$wid")" = "$1 $2" ]; }
drag 1 -60 40
check "left-button drag moves the window by -60, 40" wait_until 5 at $((wx - 60)) $((wy + 40))
read -r wx wy < <(window_position "$wid")
drag 3 100 -70
check "right-button drag moves the window by 100, -70" wait_until 5 at $((wx + 100)) $((wy - 70))
read -r wx wy < <(window_position "$wid")
take_shot "$shot"
keep "$shot" moved.png

# --- "X" ends the program with status 0 ---------------------------------------
close_with_x "$wx" "$wy" 10

[ "$failures" -eq 0 ]
