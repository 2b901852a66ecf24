#!/usr/bin/env bash
# End-to-end under wine and Xvfb: the portable folder's Quarnel.exe, started as
# a person would start it (no search path but its own folder).
#  - its window sits centred at 271, 132 on a 1024 x 768 screen, with the
#    light-blue frame and the title strip, titled "Quarnel" for the taskbar;
#  - typing 10, 0.7, 1000, 1500 and Alt+C shows 14.35 m/s and 51.67 km/h (read
#    back from the screen by OCR);
#  - a text that is no number shows the error box with its message;
#  - a change of the decimal symbol in the user's regional settings, announced
#    with WM_SETTINGCHANGE, is used by the next calculation, without a restart,
#    and so is the change back, announced by a re-created taskbar;
#  - dragging the title strip moves the window;
#  - "X" ends the program with exit status 0.
# Usage: program-on-wine.sh FOLDER ANNOUNCE-TOOL.exe [FOLDER-FOR-SCREENSHOTS]
# Needs WINEPREFIX (a prefix of its own) and scripts/wine-run.sh's settings.
set -euo pipefail

folder=$1
announce=$2
keep_shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xvfb-session.sh"
xvfb_start
source "$here/../../scripts/wine-env.sh"
# The faces of a Windows machine (a prefix made by scripts/test-windows.sh has
# them already).
bash "$here/../../scripts/wine-prefix-faces.sh"

result_characters="0123456789.,kmhs/ "
# ocr_result FILE WxH+X+Y: a result label's text (large bold type, one line).
ocr_result() {
  /usr/bin/convert "$1" -crop "$2" +repage -colorspace gray -threshold 90% -resize 300% \
    "$work/ocr.png"
  tesseract "$work/ocr.png" - --psm 7 -c "tessedit_char_whitelist=$result_characters" \
    2>/dev/null | tr -s ' \n' ' ' | sed 's/ *$//'
}
# ocr_message FILE WxH+X+Y: a message box's text (small type, smoothed first).
ocr_message() {
  /usr/bin/convert "$1" -crop "$2" +repage -colorspace gray -resize 400% -threshold 60% \
    "$work/ocr.png"
  tesseract "$work/ocr.png" - --psm 6 2>/dev/null | tr -s ' \n' ' ' | sed "s/[‘’]/'/g"
}


# The windows of the program that are shown, by the size asked for.
quarnel_windows() { xdotool search --onlyvisible --name '^Quarnel' 2>/dev/null || true; }
main_window() {
  local w
  for w in $(quarnel_windows); do
    [ "$(window_size "$w")" = "482 504" ] && { echo "$w"; return 0; }
  done
  return 1
}
other_window() { # a shown window of the program other than the main one
  local w
  for w in $(quarnel_windows); do
    [ "$w" != "$wid" ] && { echo "$w"; return 0; }
  done
  return 1
}

(cd "$folder" && exec "$wine" ./Quarnel.exe) >"$work/app.log" 2>&1 &
app_pid=$!
wid=""
found() { wid=$(main_window); }
wait_until 60 found || { echo "window not found"; cat "$work/app.log"; exit 1; }
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool mousemove 500 300 click 1

shot="$work/shot.png"
painted() { take_shot "$shot"; [ "$(pixel "$shot" 271 132)" = "rgb(94,174,255)" ]; }
check "window painted at 271, 132" wait_until 20 painted
check "placed centred at 271, 132" test "$(window_position "$wid")" = "271 132"
check "titled with the application title (taskbar, task switcher)" \
  test "$(xdotool getwindowname "$wid")" = "Quarnel"
keep "$shot" start.png
frame="rgb(94,174,255)"
check "frame, bottom right corner" test "$(pixel "$shot" 752 635)" = "$frame"
close_to() { # colour r g b: each channel within 3
  local r g b
  IFS=, read -r r g b < <(sed 's/rgb(\(.*\))/\1/' <<<"$1")
  [ $((r - $2)) -ge -3 ] && [ $((r - $2)) -le 3 ] && [ $((g - $3)) -ge -3 ] &&
    [ $((g - $3)) -le 3 ] && [ $((b - $4)) -ge -3 ] && [ $((b - $4)) -le 3 ]
}
check "title strip, top row" close_to "$(pixel "$shot" 571 133)" 95 174 251
check "title strip, bottom edge" close_to "$(pixel "$shot" 571 152)" 122 173 200

ms_area="203x31+533+202"
kh_area="205x30+533+254"
labels_show() { # m/s text, km/h text
  take_shot "$shot"
  # OCR at times drops the "/" of the units; the digits must be exact.
  local unslashed='s|[/ ]||g'
  [ "$(ocr_result "$shot" "$ms_area" | sed "$unslashed")" = "$(sed "$unslashed" <<<"$1")" ] &&
    [ "$(ocr_result "$shot" "$kh_area" | sed "$unslashed")" = "$(sed "$unslashed" <<<"$2")" ]
}
box=""
error_box_says() { # the text quoted in the message, the rest of the message
  box=$(other_window) || return 1
  sleep 0.3
  take_shot "$shot"
  read -r bx by < <(window_position "$box")
  read -r bw bh < <(window_size "$box")
  # The message, right of the error icon; OCR reads small text less surely
  # than the results, so the quoted text and the message are looked for apart.
  local text
  text=$(ocr_message "$shot" "$((bw - 60))x$((bh / 2))+$((bx + 60))+$by")
  grep -qF "$1" <<<"$text" && grep -qF "$2" <<<"$text"
}
close_box() {
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  gone() { ! other_window >/dev/null; }
  wait_until 10 gone
}

# --- calculate -----------------------------------------------------------------
# At start the focus is in the first box with its text selected.
type_inputs 10 0.7 1000 1500
xdotool key alt+c
check "calculation shows 14.35 m/s and 51.67 km/h" wait_until 10 labels_show "14.35 m/s" "51.67 km/h"
keep "$shot" calculated.png

# --- a text that is no number ------------------------------------------------
xdotool key alt+l
type_inputs 10 0.7 abc 1500
xdotool key alt+c
check "error box for 'abc'" \
  wait_until 10 error_box_says "abc" "is not a valid floating point value."
keep "$shot" error-box.png
check "error box closed by Return" close_box

# --- the decimal symbol changes while the program runs -------------------------
xdotool key alt+l
type_inputs 25 0.75 1200 1200
"$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d ',' /f >/dev/null 2>&1
"$wine" "$announce" >/dev/null 2>&1
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key alt+c
check "after the change to ',' the next calculation fails on '9.81'" \
  wait_until 10 error_box_says "9.8" "is not a valid floating point value."
keep "$shot" comma-error.png
check "that error box closed by Return" close_box
"$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d '.' /f >/dev/null 2>&1
"$wine" "$announce" taskbar >/dev/null 2>&1
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key alt+c
check "after the change back to '.' it calculates again" \
  wait_until 10 labels_show "19.18 m/s" "69.05 km/h"
keep "$shot" recalculated.png

# --- the title strip moves the window with the mouse ---------------------------
xdotool windowfocus --sync "$wid" 2>/dev/null || true
# A pause after each step: wine's move loop starts only once the press has
# reached the program, and on a busy machine the next motion can come first.
xdotool mousemove $((271 + 350)) $((132 + 10)) mousedown 1
sleep 0.5
xdotool mousemove $((271 + 320)) $((132 + 30))
sleep 0.3
xdotool mousemove $((271 + 290)) $((132 + 50))
sleep 0.3
xdotool mouseup 1
moved() { [ "$(window_position "$wid")" = "211 172" ]; }
check "dragging the title strip moves the window by -60, 40" wait_until 5 moved
read -r wx wy < <(window_position "$wid")

# --- "X" ends the program with status 0 -----------------------------------------
close_with_x "$wx" "$wy" 20

[ "$failures" -eq 0 ]
