#!/usr/bin/env bash
# The installer under wine, silently: what lands where (the folder under
# Program Files, the Start-menu shortcut, the entry in the list of installed
# programs), that the installed program computes, and that the silent
# uninstaller removes all of it.
# Usage: installer-on-wine.sh SETUP.exe PORTABLE-FOLDER
# Needs WINEPREFIX (a prefix of its own).
set -euo pipefail

setup=$1
portable=$2
export WINEDEBUG=-all
wine=/usr/lib/wine/wine64
drive_c=$WINEPREFIX/drive_c
target="$drive_c/Program Files/Quarnel"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarnel.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarnel'

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
registry() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/.*$1 *REG_[A-Z]* *//p"; }

"$wine" "$setup" /S
/usr/lib/wine/wineserver -w

same_files() { # every file of the portable folder, and nothing else but the uninstaller
  diff <(cd "$portable" && find . -type f | sort) \
    <(cd "$target" && find . -type f ! -name Desinstalar.exe | sort) &&
    (cd "$portable" && find . -type f -print0 | xargs -0 -I{} cmp -s {} "$target/{}")
}
check "installed the portable folder's files under Program Files" same_files
check "Start-menu shortcut for all users" test -f "$shortcut"
check "uninstaller installed" test -f "$target/Desinstalar.exe"
check "entry in the installed programs: name" test "$(registry DisplayName)" = "Quarnel 2.0"
check "entry in the installed programs: silent uninstall" \
  test "$(registry QuietUninstallString)" = '"C:\Program Files\Quarnel\Desinstalar.exe" /S'
computes() {
  [ "$("$wine" "C:\\Program Files\\Quarnel\\quarnel-calc.exe" 10 0.7 1000 1500 2>/dev/null)" = \
    "$(printf '14.35 m/s\t51.67 km/h')" ]
}
check "the installed quarnel-calc computes" computes
reports() {
  mkdir -p "$drive_c/Informes"
  [ "$("$wine" "C:\\Program Files\\Quarnel\\quarnel-calc.exe" --report 'C:\Informes\instalado.pdf' \
    10 0.7 1000 1500 2>/dev/null | tr -d '\r')" = 'report written to C:\Informes\instalado.pdf' ] &&
    [ "$(head -c 5 "$drive_c/Informes/instalado.pdf")" = "%PDF-" ]
}
check "the installed quarnel-calc writes a report" reports

"$wine" "C:\\Program Files\\Quarnel\\Desinstalar.exe" /S
/usr/lib/wine/wineserver -w
gone() { ! test -e "$target"; }
for _ in $(seq 50); do gone && break; sleep 0.2; done # it runs from a copy of itself
check "uninstaller removed the folder" gone
check "uninstaller removed the shortcut" test ! -e "$shortcut"
check "uninstaller removed the entry" test -z "$(registry DisplayName)"

[ "$failures" -eq 0 ]
