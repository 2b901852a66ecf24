#!/usr/bin/env bash
# Makes the pictures of the Spanish user manual (docs/manual/imagenes/) from a
# build: the window on a virtual X display with the worked example computed
# and with an error, and the report and validation pages as the programs
# write them. Run it again after a change that shows in the window or on a
# page, and look at the pictures before committing them.
# Usage: scripts/make-manual-pictures.sh [BUILD_DIR]   (default build/ci)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/ci}" && pwd)
out="$root/docs/manual/imagenes"
mkdir -p "$out"
for tool in pdftoppm; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

source "$root/tests/e2e/xvfb-session.sh"

# The window: the worked example, then a text that is no number.
xvfb_start
program_start "$build/app/Quarnel"
read -r wx wy < <(window_position "$wid")
read -r ww wh < <(window_size "$wid")
window_area="${ww}x${wh}+${wx}+${wy}"

type_inputs 10 0.7 1000 1500
xdotool key alt+c
sleep 3 # the needle glides to its place
take_shot "$work/shot.png"
/usr/bin/convert "$work/shot.png" -crop "$window_area" +repage "$out/ventana.png"

xdotool key alt+l
type_inputs 10 0,7 1000 1500
xdotool key alt+c
box=$(box_window 10)
[ -n "$box" ] || { echo "no message box" >&2; exit 1; }
sleep 0.5
take_shot "$work/shot.png"
/usr/bin/convert "$work/shot.png" -crop "$window_area" +repage "$out/ventana-error.png"
xdotool key Return
program_stop

# The window where the regional decimal symbol is ",", as on a Spanish
# desktop: every computation stops at the program's constant 9.81.
localedef -i es_ES -f UTF-8 "$work/es_ES.UTF-8" >/dev/null 2>&1 ||
  test -f "$work/es_ES.UTF-8/LC_NUMERIC"
LOCPATH="$work" LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 "$build/app/Quarnel" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
xdotool windowfocus --sync "$wid"
type_inputs 10 0.7 1000 1500
xdotool key alt+c
box=$(box_window 10)
[ -n "$box" ] || { echo "no message box" >&2; exit 1; }
sleep 0.5
take_shot "$work/shot.png"
/usr/bin/convert "$work/shot.png" -crop "$window_area" +repage "$out/ventana-simbolo-decimal.png"
xdotool key Return
program_stop

# The workbench with the case of test skids of its end-to-end test, in
# Spanish, as the adaptive procedure leaves it (no number of trials): the
# form scrolled to the skids, the findings beside them.
sed 's/"trials": "200000"/"trials": null/' "$root/tests/informe/cases/ensayos-coma.quarnel" \
  >"$work/ensayos.quarnel"
XDG_DATA_HOME="$work/data" LOCPATH="$work" LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
  "$build/cli/quarnel-informe" "$work/ensayos.quarnel" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Quarnel Informe' |
  head -n 1)
read -r wx wy < <(window_position "$wid")
read -r ww wh < <(window_size "$wid")
sleep 5 # the Monte Carlo, the histogram and the needle's glide
xdotool mousemove $((wx + 300)) $((wy + 450))
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done # the form down to the skids
sleep 0.5
take_shot "$work/shot.png"
/usr/bin/convert "$work/shot.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage \
  "$out/banco-de-trabajo.png"
program_stop

# The pages: the first page of each, at a size a screen shows whole and
# still readable.
page_picture() { # NAME then the arguments of quarnel-calc after --report FILE
  local name=$1
  shift
  # From the work folder, so that the page's reproducing command names the
  # file as a user would type it.
  (cd "$work" && "$build/cli/quarnel-calc" --report "$name.pdf" "$@" >/dev/null)
  pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$work/$name.pdf" "$out/$name"
}
page_picture informe --case "Atestado 2026/0457" --author "Agente TIP 12345-B" \
  --vehicles "V1 1234 ABC; V2 5678 DEF" --place "A-6, p.k. 23,400" \
  --date "14/12/2026 18:40" --friction-source "ensayo de frenada en el lugar" \
  -- 10 0.7 1000 1500
page_picture informe-intervalos --case "Atestado 2026/0457" -- 9.5..10.5 0.65..0.8 1000 1500
page_picture informe-incertidumbre --uncertainty --limit 50 --common-weight-error 1 \
  -- 9.5..10.5 student:0.7:0.03:5 normal:1000:10 normal:1500:15
"$build/cli/quarnel-calc" --validate --report "$work/validacion.pdf" >/dev/null || true
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$work/validacion.pdf" "$out/declaracion-validacion"

ls -l "$out"
