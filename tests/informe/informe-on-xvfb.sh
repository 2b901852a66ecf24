#!/usr/bin/env bash
# End-to-end: the workbench on a virtual X display in a Spanish locale, driven
# by the keyboard as a user drives it: it opens a case file given as its
# argument, shows the result, takes an edited distance, saves, exports the
# page (compared with the page quarnel-calc --open writes for the same file),
# asks before a change is lost, and offers the recovery copy after it was
# killed. The result is read as a user copies it: Ctrl+C from the result.
# Usage: informe-on-xvfb.sh PATH/TO/quarnel-informe PATH/TO/quarnel-calc CASE.quarnel
#        SKIDS_CASE.quarnel [SHOTS_DIR]
# CASE is the README's example with the decimal comma; SKIDS_CASE holds
# 9,5..10,5, skids:0,62;0,70;0,66;0,68;0,64;0,67, normal:1000:10, 1500 and
# the limit 50.
# The Windows build runs the same way under wine (scripts/test-windows.sh):
# programs named *.exe (QuarnelInforme.exe and the quarnel-calc.exe of its
# own folder, as it ships) are started from their folder by wine in the
# prefix $WINEPREFIX, with Windows paths (Z:\...), in the same Spanish locale
# (wine takes its regional settings from LANG); the recovery copy is then in
# the prefix's %LOCALAPPDATA%.
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
calc=$2
case_source=$3
skids_case=$4
keep_shots=${5:-}
source "$(dirname "$0")/../e2e/xvfb-session.sh"
for tool in xclip pdftotext localedef; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

localedef -i es_ES -f UTF-8 "$work/es_ES.UTF-8" 2>/dev/null || true
spanish=(LOCPATH="$work" LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$work/run" && chmod 700 "$work/run"
recovery="$XDG_DATA_HOME/Quarnel/Quarnel Informe/recuperacion.quarnel"
case "$program" in
*.exe)
  : "${WINEPREFIX:?WINEPREFIX must name the wine prefix}"
  source "$(dirname "$0")/../../scripts/wine-env.sh"
  # Windows' %LOCALAPPDATA% for wine's user, who is named after the Linux one.
  recovery="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Quarnel/Quarnel Informe/recuperacion.quarnel"
  rm -f "$recovery"
  ;;
esac
under_wine() { [[ "$program" == *.exe ]]; }
# A file's path as the program is given it: wine's drive Z: is the root.
native_path() {
  if under_wine; then printf 'Z:%s' "${1//\//\\}"; else printf '%s' "$1"; fi
}
# run_native PROGRAM ARGS...: a program of the build in the Spanish locale;
# under wine from its own folder, as a user starts it.
run_native() {
  local binary=$1
  shift
  if under_wine; then
    (cd "$(dirname "$binary")" && exec env "${spanish[@]}" "$wine" "./$(basename "$binary")" "$@")
  else
    env "${spanish[@]}" "$binary" "$@"
  fi
}
cp "$case_source" "$work/caso.quarnel"
xvfb_start

start_workbench() {
  local arguments=()
  [ "$#" -eq 0 ] || arguments=("$(native_path "$1")")
  if under_wine; then
    # exec all the way, so that $! is the program's own process (killed below).
    (cd "$(dirname "$program")" &&
      exec env "${spanish[@]}" "$wine" "./$(basename "$program")" "${arguments[@]}") \
      >"$work/app.log" 2>&1 &
    app_pid=$!
    # wine's first start in a prefix takes seconds more.
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quarnel Informe ' |
      head -n 1) || true
  else
    env "${spanish[@]}" "$program" "${arguments[@]}" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Quarnel Informe' |
      head -n 1) || true
  fi
  [ -n "$wid" ] || { echo "window not found" >&2; cat "$work/app.log" >&2; exit 1; }
  xdotool windowfocus --sync "$wid"
}
title() { xdotool getwindowname "$wid"; }
title_is() { [ "$(title)" = "$1" ]; }
# A message box: a window named exactly "Quarnel Informe" (the main window's
# name goes on with the file's).
question_box() { xdotool search --onlyvisible --name '^Quarnel Informe$' 2>/dev/null | head -n 1; }
question_shown() { [ -n "$(question_box)" ]; }
question_gone() { [ -z "$(question_box)" ]; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
# Copies what has the focus (select all, copy) and prints it.
copy_focused() {
  printf '' | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  clipboard
}
# Tabs through the window until the result has the focus; prints it.
read_result() {
  local text
  for _ in $(seq 40); do
    xdotool key Tab
    text=$(copy_focused)
    case "$text" in *" km/h") echo "$text"; return 0 ;; esac
  done
  return 1
}
# The page's text without its time of making.
page_text() { pdftotext -layout "$1" - | grep -v 'a las [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }

start_workbench "$work/caso.quarnel"
check "the case's file in the title" wait_until 10 title_is "Quarnel Informe — caso.quarnel"
check "the focus in the distance at start" test "$(copy_focused)" = "10"
result=$(read_result || true)
check "the result of the case (was '$result')" test "$result" = "51,67 km/h"
[ -z "$keep_shots" ] || take_shot "$keep_shots/informe-abierto.png"

# Back to the distance (Shift+Tab from the result) and a new value.
xdotool windowfocus --sync "$wid"
for _ in $(seq 40); do
  [ "$(copy_focused)" = "10" ] && break
  xdotool key shift+Tab
done
xdotool key ctrl+a
xdotool type --delay 40 "20"
check "an asterisk while changed" wait_until 5 title_is "Quarnel Informe — caso.quarnel*"
result=$(read_result || true)
check "the result follows the distance (was '$result')" test "$result" = "73,07 km/h"

xdotool key ctrl+s
check "saved: no asterisk" wait_until 5 title_is "Quarnel Informe — caso.quarnel"
check "the file holds the new distance" grep -q '"distance": "20"' "$work/caso.quarnel"

# Exportar informe PDF: the page quarnel-calc --open writes for the file.
# dialog_shown TITLE: a file dialog of that title is open.
dialog_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# answer_dialog FILE: the open file dialog is given FILE, as a user types it.
answer_dialog() {
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$(native_path "$1")"
  xdotool key Return
}
file_written() { [ -s "$1" ]; }
xdotool key ctrl+e
check "Ctrl+E asks where to write the page" wait_until 10 dialog_shown 'Exportar informe PDF'
answer_dialog "$work/exportado.pdf"
check "the page is written" wait_until 30 file_written "$work/exportado.pdf"
if file_written "$work/exportado.pdf"; then
  # The same name, so that the command the page gives to make it again is the same.
  mv "$work/exportado.pdf" "$work/informe.pdf"
  run_native "$calc" --open "$(native_path "$work/caso.quarnel")" \
    --report "$(native_path "$work/exportado.pdf")" >/dev/null
  check "the page is quarnel-calc --open's" \
    diff <(page_text "$work/informe.pdf") <(page_text "$work/exportado.pdf")
  check "the page shows the new result" grep -q "73,07" <(pdftotext "$work/informe.pdf" -)
fi

# A change is not lost without a question: Nuevo, then Salir, each cancelled.
xdotool windowfocus --sync "$wid"
for _ in $(seq 40); do
  [ "$(copy_focused)" = "20" ] && break
  xdotool key shift+Tab
done
xdotool key ctrl+a
xdotool type --delay 40 "25"
check "changed again" wait_until 5 title_is "Quarnel Informe — caso.quarnel*"
xdotool key ctrl+n
check "Nuevo asks first" wait_until 5 question_shown
[ -z "$keep_shots" ] || take_shot "$keep_shots/informe-pregunta.png"
xdotool windowfocus --sync "$(question_box)" key Escape
check "cancelled: the question goes" wait_until 5 question_gone
check "cancelled: the change stays" title_is "Quarnel Informe — caso.quarnel*"
xdotool windowfocus --sync "$wid" key ctrl+q
check "Salir asks first" wait_until 5 question_shown
xdotool windowfocus --sync "$(question_box)" key Escape
check "cancelled: still running" kill -0 "$app_pid"

# Killed with the change unsaved: the next start offers the recovery copy.
check "a recovery copy within seconds" wait_until 15 file_written "$recovery"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
start_workbench
check "the next start offers the copy" wait_until 10 question_shown
xdotool windowfocus --sync "$(question_box)" key Return
check "taken: the question goes" wait_until 5 question_gone
check "taken: the case with its change" wait_until 5 title_is "Quarnel Informe — caso.quarnel*"
xdotool windowfocus --sync "$wid"
check "taken: the distance typed before the kill" test "$(copy_focused)" = "25"

program_stop
rm -f "$recovery"

# A case of test skids: the verdict with P(v > L) is the one quarnel-calc
# gives for the same inputs and options.
cp "$skids_case" "$work/ensayos.quarnel"
start_workbench "$work/ensayos.quarnel"
check "the skids' case in the title" wait_until 10 title_is "Quarnel Informe — ensayos.quarnel"
read_findings() {
  local text
  for _ in $(seq 40); do
    xdotool key Tab
    text=$(copy_focused)
    case "$text" in Media:*) printf '%s\n' "$text"; return 0 ;; esac
  done
  return 1
}
findings_shown() { findings=$(read_findings) && grep -q '^Límite' <<<"$findings"; }
findings=""
check "the Monte Carlo's findings are shown" wait_until 60 findings_shown
# A fixed number of trials: with a standard uncertainty below 1 km/h the
# adaptive procedure's tolerance (0.005 km/h) is not reached within its cap.
expected=$(run_native "$calc" --uncertainty --decimal-comma --limit 50 --trials 200000 -- \
  9,5..10,5 "skids:0,62;0,70;0,66;0,68;0,64;0,67" normal:1000:10 1500 | tr -d '\r' |
  awk -F'\t' '$1 == "limit"')
probability=$(cut -f3 <<<"$expected")
uncertainty=$(cut -f4 <<<"$expected")
case "$(cut -f5 <<<"$expected")" in
  exceeded) verdict="superado" ;;
  "not exceeded") verdict="no superado" ;;
  *) verdict="no concluyente" ;;
esac
shown=$(grep '^Límite' <<<"$findings" || true)
check "the verdict is quarnel-calc's (shown '$shown', expected P $probability, $verdict)" \
  test "$shown" = "Límite 50 km/h: P(v > límite) = $probability, u(P) = $uncertainty · $verdict"
[ -z "$keep_shots" ] || take_shot "$keep_shots/informe-ensayos.png"

# Archivo > Declaración de validación…: the statement quarnel-calc writes.
xdotool windowfocus --sync "$wid" key alt+a
sleep 0.5
xdotool key d
check "the validation statement asks where to go" wait_until 10 dialog_shown 'Declaración de validación'
answer_dialog "$work/validacion.pdf"
check "the validation statement is written" wait_until 60 file_written "$work/validacion.pdf"
if file_written "$work/validacion.pdf"; then
  check "it is the statement of quarnel-calc --validate" \
    grep -q "Declaración de validación" <(pdftotext "$work/validacion.pdf" -)
fi
program_stop
[ "$failures" -eq 0 ]
