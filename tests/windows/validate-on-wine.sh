#!/usr/bin/env bash
# quarnel-calc.exe --validate under wine, on the portable folder and on a copy
# installed by the installer: both validate (every case, every file as the
# folder's list of SHA-256 gives it); one changed byte in Qt6Core.dll makes
# each fail, naming that file; the statement's PDF says it was validated.
# Usage: validate-on-wine.sh SETUP.exe PORTABLE-FOLDER
# Needs WINEPREFIX (a prefix of its own) and a display (the report program).
set -euo pipefail

setup=$1
portable=$2
export LC_ALL=C.UTF-8
source "$(dirname "$0")/../../scripts/wine-env.sh"
work=$WINEPREFIX/drive_c/Validar
installed_win='C:\Validar\Quarnel'
installed=$work/Quarnel

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
validate() { # FOLDER [ARGS...] -> output in $out, exit status in $status
  local folder=$1
  shift
  status=0
  out=$(cd "$folder" && "$wine" ./quarnel-calc.exe --validate "$@" | tr -d '\r') || status=$?
}
has_line() { grep -qxF "$1" <<<"$out"; }
has_start() { grep -q "^$1" <<<"$out"; }
every_file_as_listed() { # FOLDER: one "as listed" line per file of its list
  local listed
  listed=$(grep -c . "$1/sha256sums")
  [ "$listed" -ge 12 ] && [ "$(grep -c $'^file\t.*\tas listed$' <<<"$out")" -eq "$listed" ]
}
flip_qt_core() { # FOLDER: one byte of Qt6Core.dll changed
  local byte
  byte=$(dd if="$1/Qt6Core.dll" bs=1 skip=8192 count=1 status=none | od -An -tu1 | tr -d ' ')
  printf "\\$(printf '%03o' $(((byte + 1) % 256)))" |
    dd of="$1/Qt6Core.dll" bs=1 seek=8192 conv=notrunc status=none
}
fails_naming_qt_core() { # WHERE
  check "$1: a changed byte in Qt6Core.dll fails" test "$status" -eq 3
  check "$1: Qt6Core.dll is named" has_start $'file\tQt6Core.dll\t[0-9a-f]\\{64\\}\tdiffers$'
  check "$1: the installation is not the one built" \
    has_start $'installation\tFAIL\tQt6Core.dll differs: these files are not those the list names'
}

rm -rf "$work"
mkdir -p "$work"

echo "-- the portable folder"
copy=$work/portable
cp -a "$portable" "$copy"
validate "$copy"
check "portable: validates" test "$status" -eq 0
check "portable: the list beside the programs, with its SHA-256" \
  has_start $'hashes\t.*sha256sums\t[0-9a-f]\\{64\\}$'
check "portable: every file as listed" every_file_as_listed "$copy"
check "portable: Qt6Core.dll among them" has_start $'file\tQt6Core.dll\t[0-9a-f]\\{64\\}\tas listed$'
check "portable: every case passes" has_start '[0-9]* passed, 0 failed$'
check "portable: names Windows" has_start $'system\tWindows '

validate "$copy" --report 'C:\Validar\validacion.pdf'
check "portable: the statement's PDF is written" test "$status" -eq 0 -a -f "$work/validacion.pdf"
check "portable: the PDF says validated" \
  bash -c "pdftotext '$work/validacion.pdf' - | grep -q 'Resultado: VALIDADO'"
check "portable: the PDF holds Qt6Core.dll's hash" \
  bash -c "pdftotext '$work/validacion.pdf' - | grep -qF '$(sha256sum "$copy/Qt6Core.dll" | cut -c1-64)'"

flip_qt_core "$copy"
validate "$copy"
fails_naming_qt_core portable

echo "-- the installed copy"
"$wine" "$setup" /S "/D=$installed_win" >/dev/null 2>&1
validate "$installed"
check "installed: validates" test "$status" -eq 0
check "installed: every file as listed" every_file_as_listed "$installed"
flip_qt_core "$installed"
validate "$installed"
fails_naming_qt_core installed
"$wine" "$installed_win\\Desinstalar.exe" /S "_?=$installed_win" >/dev/null 2>&1 || true
rm -rf "$work"

[ "$failures" -eq 0 ]
