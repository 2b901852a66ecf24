#!/usr/bin/env bash
# quarnel-calc.exe --uncertainty under wine against the Linux build's
# quarnel-calc: the same inputs and seed give the same lines, byte for byte
# (the Windows console's CR LF line ends aside), for every form of input, a
# common weight error, a limit (decided, inconclusive and undecided), fixed and
# adaptive runs, several thread counts, and refusals.
# Usage: uncertainty-on-wine.sh FOLDER LINUX_QUARNEL_CALC
# Needs WINEPREFIX (a prefix of its own).
set -euo pipefail

folder=$1
linux_calc=$2
export WINEDEBUG=-all LC_ALL=C.UTF-8
source "$(dirname "$0")/../../scripts/wine-env.sh"
wine=/usr/lib/wine/wine64

failures=0
compare() {
  local windows linux windows_status=0 linux_status=0
  windows=$(cd "$folder" && "$wine" ./quarnel-calc.exe "$@" 2>/dev/null | tr -d '\r') ||
    windows_status=$?
  linux=$("$linux_calc" "$@" 2>/dev/null) || linux_status=$?
  # Something printed, or a refusal (exit 2, nothing printed), and the same on both.
  if [ "$windows" = "$linux" ] && [ "$windows_status" = "$linux_status" ] &&
    { [ -n "$linux" ] || [ "$linux_status" = 2 ]; }; then
    echo "ok   $*"
  else
    echo "FAIL $*"
    diff <(echo "$linux") <(echo "$windows") || true
    failures=$((failures + 1))
  fi
}

compare --uncertainty --trials 1000000 --limit 50 12 0.55..0.70 1200 1500
compare --uncertainty --limit 50 --common-weight-error 1 9.5..10.5 student:0.7:0.03:5 \
  normal:1000:10 normal:1500:15
compare --uncertainty --trials 200000 --seed 18446744073709551615 --coverage 99 \
  triangular:9:10:11.5 student:0.7:0.02:8 normal:1000:10 1500..1520
compare --uncertainty --trials 200000 --seed 0 --common-weight-error 21 normal:4.8:1 0.7 1000 1500
compare --uncertainty --threads 1 --limit 50 --common-weight-error 1 9.5..10.5 \
  student:0.7:0.03:5 normal:1000:10 normal:1500:15
compare --uncertainty --trials 123457 --threads 3 --seed 3 --limit 49.9 --coverage 95.2 \
  9.5..10.5 student:0.7:0.03:5 normal:1000:10 normal:1500:15
compare --uncertainty --coverage 99.9 --limit 52 --threads 8 9.5..10.5 student:0.7:0.03:5 \
  normal:1000:10 normal:1500:15
compare --uncertainty --trials 100000 --limit 46 10 normal:0.7:0.03 1000 1500
compare --uncertainty 10 0.7 1000 1500
compare --uncertainty 10 normal:0.7:0.3 1000 1500 # refused: exit 2, nothing printed
compare --uncertainty --coverage 0.95 10 normal:0.7:0.03 1000 1500 # refused: a fraction

[ "$failures" -eq 0 ]
