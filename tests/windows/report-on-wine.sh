#!/usr/bin/env bash
# quarnel-calc.exe --report under wine, from the portable folder: a page at a
# path with a non-ASCII letter (C:\Informes\colisión.pdf) holding the known
# digits in real text with embedded fonts, one A4 page; the intervals' page;
# and a bad input that leaves an earlier page as it was; a page at a name that
# cmd and PowerShell treat specially (%OS%, %, ',', $, &, parentheses, ^, ', a
# non-ASCII letter, spaces), whose reproducing command, typed into cmd in
# another folder, writes that page again. The pages are read on the host with
# poppler's tools.
# Usage: report-on-wine.sh FOLDER RUN-IN-CMD.exe
# Needs WINEPREFIX (a prefix of its own) and a display (the windows platform).
set -euo pipefail

folder=$1
run_in_cmd=$2
export LC_ALL=C.UTF-8 # wine turns UTF-8 arguments into UTF-16
source "$(dirname "$0")/../../scripts/wine-env.sh"
informes=$WINEPREFIX/drive_c/Informes
page="$informes/colisión.pdf"

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
calc() { (cd "$folder" && "$wine" ./quarnel-calc.exe "$@" 2>"$informes/stderr.txt") | tr -d '\r'; }
text_of() { pdftotext -enc UTF-8 "$1" - | tr -s ' \n' '  '; }

# Windows has Arial, a fresh wine prefix does not: the same substitution as
# program-on-wine.sh, read when wine's server starts.
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
  /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
  >/dev/null 2>&1
"$wineserver" -k 2>/dev/null || true

rm -rf "$informes"
mkdir -p "$informes"
out=$(calc --report 'C:\Informes\colisión.pdf' 10 0.7 1000 1500) || true
check "prints the line naming the file" test "$out" = 'report written to C:\Informes\colisión.pdf'
check "writes the page at the non-ASCII path" test -f "$page"
check "one A4 page" bash -c "pdfinfo '$page' | grep -q 'Pages: *1\$' && pdfinfo '$page' | grep -q '(A4)'"
check "under 200 KB" test "$(stat -c %s "$page")" -lt 204800
has() { text_of "$page" | grep -qF "$1"; }
check "the heading" has "Informe de velocidad de impacto"
check "the worked example's digits" has "14.35 m/s 51.67 km/h"
check "the formula with the numbers" has "√(1500 · 0.7 · 10 · 19.62 ⁄ 1000)"
embedded() { # every font row's "emb" column (the fifth from the right) says yes
  pdffonts "$page" | awk 'NR > 2 { n++; if ($(NF - 4) != "yes") bad++ } END { exit !(n > 0 && bad == 0) }'
}
check "every font embedded" embedded
own_faces() { # and every font one of the page's own faces, not one of the system's
  pdffonts "$page" | awk 'NR > 2 { n++; if ($1 !~ /^[A-Z]+\+QuarnelPage(Sans|Mono)-/) bad++ } END { exit !(n > 0 && bad == 0) }'
}
check "only the page's own faces" own_faces
archival() { pdfinfo -meta "$page" | grep -qF '<pdfaid:part>2</pdfaid:part>'; }
check "PDF/A-2 metadata" archival

range="$informes/intervalos.pdf"
calc --report 'C:\Informes\intervalos.pdf' 9.5..10.5 0.65..0.8 1000 1500 >/dev/null || true
range_has() { text_of "$range" | grep -qF "$1"; }
check "the intervals' lowest speed" range_has "13.48 m/s 48.53 km/h"
check "the intervals' highest speed" range_has "15.72 m/s 56.6 km/h"
check "the intervals' shares" bash -c "pdftotext '$range' - | grep -q '33%' && pdftotext '$range' - | grep -q '67%'"

uncertain="$informes/incertidumbre.pdf"
calc --report 'C:\Informes\incertidumbre.pdf' --uncertainty --trials 100000 --limit 50 \
  12 0.55..0.70 1200 1500 >/dev/null || true
uncertain_has() { text_of "$uncertain" | grep -qF "$1"; }
check "the uncertainty page's verdict" uncertain_has "no concluyente"
check "the uncertainty page's method" uncertain_has "generador xoshiro256**"

before=$(md5sum "$page")
status=0
calc --report 'C:\Informes\colisión.pdf' 10 0.7 abc 1500 >/dev/null || status=$?
check "a bad input is a usage error (exit status 2)" test "$status" -eq 2
check "a bad input names the input" \
  grep -qF "quarnel-calc: weight1: 'abc' is not a number" "$informes/stderr.txt"
check "a bad input leaves the earlier page as it was" test "$(md5sum "$page")" = "$before"
# A Spanish user interface: the messages in Spanish (from the catalogue built
# into the program), the computation with "." as everywhere. wine takes the
# interface language from the locale it runs in, which must exist.
locales=$(mktemp -d)
localedef -i es_ES -f UTF-8 "$locales/es_ES.UTF-8" >/dev/null 2>&1 || true
spanish() { (cd "$folder" && LOCPATH=$locales LC_ALL=es_ES.UTF-8 "$wine" ./quarnel-calc.exe "$@" 2>&1) | tr -d '\r'; }
check "Spanish interface: usage error in Spanish" \
  test "$(spanish 10 || true)" = $'quarnel-calc: se esperaban 4 datos, hay 1\nEscriba «quarnel-calc --help» para más información.'
check "Spanish interface: \".\" computes" test "$(spanish 10 0.7 1000 1500)" = $'14.35 m/s\t51.67 km/h'
check "Spanish interface: --decimal-comma" \
  test "$(spanish --decimal-comma 10 0,7 1000 1500)" = $'14,35 m/s\t51,67 km/h'
check "English interface: usage error in English" \
  test "$(calc 10 || true; cat "$informes/stderr.txt")" = $'quarnel-calc: expected 4 inputs, got 1\nTry \'quarnel-calc --help\' for more information.'
rm -rf "$locales"

rm "$informes/stderr.txt"
check "nothing else in the folder" test "$(ls "$informes" | sort | tr '\n' ' ')" = "colisión.pdf incertidumbre.pdf intervalos.pdf "

echo "-- the reproducing command, typed into cmd elsewhere"
awkward_name="%OS% 50%, \$caso & (1) ^ 'ñ'.pdf"
awkward="$informes/$awkward_name"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
out=$(calc --report "C:\\Informes\\$awkward_name" 10 0.7 1000 1500) || true
check "a page at a name that the shells treat specially" test -f "$awkward"
# The lines after "Para obtener de nuevo este informe ...:" up to the
# rounding note, joined where the page wrapped them (at a blank), without the
# marks that keep the command left to right (U+202D, U+202C).
command_of() {
  pdftotext -enc UTF-8 "$1" - | sed 's/\xe2\x80\xad//g; s/\xe2\x80\xac//g' | awk '
    /^Redondeo:/ { exit }
    take && NF { printf "%s%s", sep, $0; sep = " " }
    /^Para obtener de nuevo este informe/ { heading = 1 }
    heading && /:$/ { take = 1 }'
}
line=$(command_of "$awkward")
echo "  command: $line"
says_where() { pdftotext -enc UTF-8 "$awkward" - | tr '\n' ' ' | grep -qF 'Símbolo del sistema (cmd.exe)'; }
check "the page says where to type it" says_where
program=${line%% --report *}
check "it names quarnel-calc.exe by its full path" \
  test "${program//\"/}" = "$(windows_path "$folder")\\quarnel-calc.exe"
rm -f "$awkward"
printf '%s' "$line" >"$informes/line.txt"
rerun=$(cd "$WINEPREFIX/drive_c/windows" &&
  "$wine" "$(windows_path "$run_in_cmd")" 'C:\Informes\line.txt' 2>&1 | tr -d '\r') || true
rm "$informes/line.txt"
check "typed into cmd in another folder, it writes the page again" test -f "$awkward"
check "at the same name" test "$rerun" = "report written to C:\\Informes\\$awkward_name"
[ "$rerun" = "report written to C:\\Informes\\$awkward_name" ] || echo "  it said: $rerun"
rm -f "$awkward"

[ "$failures" -eq 0 ]
