#!/usr/bin/env bash
# The MSI package under wine, as a deployment tool uses it: installed
# silently for all users (msiexec /i /qn), it puts exactly the portable
# folder's files, byte for byte, under Program Files\Quarnel, the Start-menu
# shortcut with the program's description, and an entry in the list of
# installed programs with the publisher, support text and description of
# res/product-info.h; the installed copy validates; the NSIS installer then
# refuses to install over it (exit status 6); removed silently (msiexec /x
# /qn), nothing of it stays. And the other way round: with the NSIS
# installer's copy installed, the MSI refuses and changes nothing.
# Usage: msi-on-wine.sh QUARNEL.msi SETUP.exe PORTABLE-FOLDER
# Needs WINEPREFIX (a prefix of its own, with no Quarnel installed) and a
# display.
set -euo pipefail

msi=$1
setup=$2
portable=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
drive_c=$WINEPREFIX/drive_c
target="$drive_c/Program Files/Quarnel"
# wine's msi puts ProgramMenuFolder in the user's profile even when the
# package installs for all users (a FIXME in its set_installer_properties);
# Windows gives the all-users folder. The package's own per-machine setting is
# checked below.
shortcut="$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quarnel.lnk"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
product_info() { sed -n "s/^#define QUARNEL_$1 \"\(.*\)\"\$/\1/p" "$here/../../res/product-info.h"; }
# msiexec is given the package by a Windows path of its own.
cp "$msi" "$drive_c/quarnel.msi"
msiexec() { # /i or /x, then /qn
  local status=0
  "$wine" msiexec "$1" 'C:\quarnel.msi' /qn >/dev/null 2>&1 || status=$?
  echo "$status"
}
# The uninstall entries, exported whole (UTF-16, every letter as it is).
entries_text() {
  "$wine" reg export "$uninstall_keys" "$(printf 'Z:%s' "${scratch//\//\\}")\\entries.reg" /y \
    >/dev/null 2>&1
  iconv -f UTF-16 -t UTF-8 "$scratch/entries.reg" | tr -d '\r'
}
quarnel_entries() { entries_text | grep -c '^"DisplayName"="Quarnel' || true; }
entry_value() { # NAME: in the key whose DisplayName is "Quarnel 2.0"
  entries_text | awk -v name="\"$1\"" -F= '
    /^\[/ { in_key = 0; delete values }
    /^"DisplayName"="Quarnel 2\.0"$/ { in_key = 1 }
    $1 == name { value = substr($0, length(name) + 2) }
    /^$/ { if (in_key) { print value; exit } value = "" }'
}
unquote() { sed 's/^"\(.*\)"$/\1/'; }
same_files_as_portable() {
  diff <(cd "$portable" && find . -type f | sort) <(cd "$target" && find . -type f | sort) &&
    (cd "$portable" && find . -type f -print0 | xargs -0 -I{} cmp -s {} "$target/{}")
}

check "no Quarnel installed before" test "$(quarnel_entries)" = 0
check "the package installs for all users (ALLUSERS 1)" \
  bash -c "msiinfo export '$msi' Property | tr -d '\r' | grep -qx \$'ALLUSERS\t1'"
check "under Program Files, in a folder no command line can move" \
  bash -c "msiinfo export '$msi' Directory | tr -d '\r' | grep -qx \$'QuarnelFolder\tProgramFiles64Folder\tQuarnel'"

echo "-- installed silently"
check "msiexec /i /qn succeeds" test "$(msiexec /i)" = 0
check "exactly the portable folder's files, byte for byte, under Program Files" \
  same_files_as_portable
check "the Start-menu shortcut" test -f "$shortcut"
shortcut_description() {
  iconv -c -f UTF-16LE -t UTF-8 <"$shortcut" | tr -d '\0' | grep -aqF "$(product_info DESCRIPTION)"
}
check "the shortcut's description" shortcut_description
check "the shortcut starts the installed Quarnel.exe" \
  bash -c "tr -d '\\0' <'$shortcut' | grep -aqi 'Program Files.Quarnel.Quarnel.exe'"
check "one entry in the installed programs" test "$(quarnel_entries)" = 1
check "its publisher" test "$(entry_value Publisher | unquote)" = "$(product_info PUBLISHER)"
check "its support text" test "$(entry_value Contact | unquote)" = "$(product_info SUPPORT)"
check "what it is" test "$(entry_value Comments | unquote)" = "$(product_info DESCRIPTION)"
validates() {
  (cd "$target" && "$wine" ./quarnel-calc.exe --validate | tr -d '\r' |
    grep -q '^[0-9]* passed, 0 failed$')
}
check "the installed copy validates" validates
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
check "the NSIS installer refuses to install over it with exit status 6 (was $status)" \
  test "$status" = 6
check "and changed nothing" same_files_as_portable

echo "-- removed silently"
check "msiexec /x /qn succeeds" test "$(msiexec /x)" = 0
check "the folder is gone" test ! -e "$target"
check "the shortcut is gone" test ! -e "$shortcut"
check "the entry is gone" test "$(quarnel_entries)" = 0

echo "-- not over the NSIS installer's copy"
check "the NSIS installer installs" bash -c "'$wine' '$setup' /S >/dev/null 2>&1"
# wine's exit status is the low byte of msiexec's: 1603 (a fatal error)
# comes as 67.
status=$(msiexec /i)
check "msiexec /i /qn fails (1603, was $status)" test "$status" = 67
check "one entry, the NSIS installer's" test "$(quarnel_entries)" = 1
check "its uninstaller is still there" test -f "$target/Desinstalar.exe"
"$wine" "C:\\Program Files\\Quarnel\\Desinstalar.exe" /S '_?=C:\Program' 'Files\Quarnel' \
  >/dev/null 2>&1 || true
rm -f "$target/Desinstalar.exe"
rmdir "$target" 2>/dev/null || true
check "and it is removed again" test "$(quarnel_entries)" = 0
rm -f "$drive_c/quarnel.msi"

[ "$failures" -eq 0 ]
