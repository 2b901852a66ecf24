#!/usr/bin/env bash
# End-to-end: the title of the program's window, which the taskbar button and
# the task switcher show, is the application title taken from the program's
# file name: "Quarnel" for Quarnel, in both WM_NAME and _NET_WM_NAME. Copies of
# the program under other names take the titles of those names (cut at the
# first ".", the first character as it is, the rest in lower case).
# Usage: title-on-xvfb.sh PATH/TO/Quarnel
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
source "$(dirname "$0")/xvfb-session.sh"
command -v xprop >/dev/null || { echo "missing xprop" >&2; exit 1; }
xvfb_start

# property NAME: the text of the window's property NAME, as xprop shows it.
property() { xprop -id "$wid" "$1" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }

failures=0
expect_title() { # program, expected title
  program_start "$1"
  local name property_name
  for property_name in WM_NAME _NET_WM_NAME; do
    name=$(property "$property_name")
    if [ "$name" = "$2" ]; then
      echo "ok   $(basename "$1"): $property_name \"$name\""
    else
      echo "FAIL $(basename "$1"): $property_name \"$name\", expected \"$2\""
      failures=$((failures + 1))
    fi
  done
  program_stop
}

expect_title "$program" "Quarnel"
for copy in "MyCALC.EXE.bin:Mycalc" "qUARNEL:quarnel" "Speed-TEST.v2.0:Speed-test"; do
  cp "$program" "$work/${copy%%:*}"
  expect_title "$work/${copy%%:*}" "${copy#*:}"
done
[ "$failures" -eq 0 ]
