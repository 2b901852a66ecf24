#!/usr/bin/env bash
# What Windows reads from the programs' own resources, checked against what
# Windows documents and expects: Quarnel.exe's manifest (common controls 6, the
# Windows versions it was made for, per-monitor v2 DPI awareness) and its icon
# group MAINICON with the sizes Windows picks at 100 % to 200 % display scale;
# quarnel-calc.exe's manifest, which quarnel-report.exe shares; the version
# information of all three, with the publisher and copyright of
# res/product-info.h.
# Usage: program-resources.sh Quarnel.exe quarnel-calc.exe quarnel-report.exe
set -euo pipefail
gui=$1
cli=$2
report=$3

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# The supportedOS identifiers Windows defines for 7, 8, 8.1 and 10/11.
windows_versions=(
  35138b9a-5d96-4fbd-8e2d-a2440225f93a
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38
  1f676c76-80e1-4239-95bb-83d0f6d0da78
  8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
)
manifest() { wrestool -x -R -t 24 "$1" | tr -s ' \r\n' ' '; } # one line, single blanks
names_windows_7_to_11() {
  local text
  text=$(manifest "$1")
  for id in "${windows_versions[@]}"; do
    grep -qiF "<supportedOS Id=\"{$id}\"/>" <<<"$text" || { echo "  no supportedOS $id"; return 1; }
  done
}
has() { manifest "$1" | grep -qiF "$2"; }

check "Quarnel.exe: manifest names Windows 7, 8, 8.1 and 10/11" names_windows_7_to_11 "$gui"
check "Quarnel.exe: per-monitor v2 DPI awareness" has "$gui" \
  '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>'
check "Quarnel.exe: per-monitor DPI awareness for Windows 8.1" has "$gui" \
  '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>'
check "Quarnel.exe: common controls 6.0" has "$gui" \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
check "quarnel-calc.exe: manifest names Windows 7, 8, 8.1 and 10/11" names_windows_7_to_11 "$cli"
check "quarnel-report.exe: manifest names Windows 7, 8, 8.1 and 10/11" names_windows_7_to_11 "$report"

# MAINICON: 16, 32 and 48 pixels in 16 colours, 256 colours and 32-bit; the
# sizes of 125 % to 200 % in 32-bit; 256 pixels as a PNG image.
icon_sizes() {
  wrestool -x -t 14 -n MAINICON "$gui" >"$tmp/main.ico"
  icotool -l "$tmp/main.ico" | sed -n 's/.*--width=\([0-9]*\) .*--bit-depth=\([0-9]*\).*/\1x\2/p' | sort -V
}
expected_icon_sizes() {
  printf '%s\n' 16x4 16x8 16x32 20x32 24x32 32x4 32x8 32x32 40x32 48x4 48x8 48x32 64x32 256x32 | sort -V
}
png_images() { # how many of the program's icon images are stored as PNG
  wrestool -l -t 3 "$gui" | sed -n "s/.*--name=\([0-9]*\) .*/\1/p" | while read -r n; do
    wrestool -x -R -t 3 -n "$n" "$gui" | head -c 4 | od -An -tx1 | tr -d ' \n'
    echo
  done | grep -c '^89504e47$'
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
check "MAINICON holds the sizes of every display scale" \
  diff <(expected_icon_sizes) <(icon_sizes)
check "MAINICON's 256-pixel image is a PNG" test "$(png_images)" = 1

# A value of the Spanish string table of the version information.
version_value() { # PROGRAM KEY
  wrestool -x -R -t 16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -av '^$' |
    awk -v key="$2" 'take { print; exit } index($0, key) && substr($0, length($0) - length(key) + 1) == key { take = 1 }'
}
# What res/product-info.h says (the one place of the publisher and copyright).
product_info() {
  sed -n "s/^#define QUARNEL_$1 \"\(.*\)\"\$/\1/p" "$(dirname "$0")/../../res/product-info.h"
}
spanish_table() { wrestool -x -R -t 16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | grep -aq '0C0A04B0'; }
for program in "$gui" "$cli" "$report"; do
  name=$(basename "$program")
  check "$name: version 2.0.0.0" test "$(version_value "$program" FileVersion)" = 2.0.0.0
  check "$name: product version 2.0.0.0" test "$(version_value "$program" ProductVersion)" = 2.0.0.0
  check "$name: product Quarnel" test "$(version_value "$program" ProductName)" = Quarnel
  check "$name: its own file name" test "$(version_value "$program" OriginalFilename)" = "$name"
  check "$name: Spanish strings" spanish_table "$program"
  check "$name: publisher" test "$(version_value "$program" CompanyName)" = "$(product_info PUBLISHER)"
  check "$name: copyright" test "$(version_value "$program" LegalCopyright)" = "$(product_info COPYRIGHT)"
done
check "each program describes itself" test "$(for program in "$gui" "$cli" "$report"; do
  version_value "$program" FileDescription; done | sort -u | wc -l)" = 3
check "quarnel-calc.exe: described as the command-line program" \
  grep -q 'línea de comandos' <<<"$(version_value "$cli" FileDescription)"

[ "$failures" -eq 0 ]
