#!/bin/sh
# quarnel-report draws the page without the window: no symbol of the
# window's form (TForm1) may be linked into it.
# Usage: without-window-form.sh PROGRAM
set -eu
command -v nm >/dev/null 2>&1 || { echo "SKIP: nm is not installed"; exit 77; }
found=$(nm -C "$1" | grep TForm1 || true)
if [ -n "$found" ]; then
  echo "FAIL: $1 holds the window's form:"
  printf '%s\n' "$found" | head -n 5
  exit 1
fi
echo "ok: no TForm1 in $1"
