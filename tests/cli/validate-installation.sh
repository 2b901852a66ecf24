#!/usr/bin/env bash
# quarnel-calc --validate in an installation laid out as the packages lay it
# out, with the list of SHA-256 made by coreutils' sha256sum: the Debian
# layout (bin/ and share/quarnel/sha256sums) and the Windows one (the list
# beside the programs, with a DLL in a subfolder). Each passes as made; a
# changed byte and a deleted file are named and fail.
# Usage: validate-installation.sh QUARNEL-CALC
set -euo pipefail
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
validate() { # PROGRAM -> output in $out, exit status in $status
  status=0
  out=$("$1" --validate) || status=$?
}
has_line() { grep -qxF "$1" <<<"$out"; }
has_start() { grep -q "^$1" <<<"$out"; }

# Debian: /usr/bin/... and /usr/share/quarnel/sha256sums naming bin/...
debian=$work/usr
mkdir -p "$debian/bin" "$debian/share/quarnel"
cp "$calc" "$debian/bin/quarnel-calc"
printf 'not really the window\n' >"$debian/bin/Quarnel"
(cd "$debian" && sha256sum bin/Quarnel bin/quarnel-calc >share/quarnel/sha256sums)
calc_hash=$(sha256sum "$calc" | cut -d' ' -f1)
validate "$debian/bin/quarnel-calc"
check "debian: passes as made" test "$status" -eq 0
list_hash=$(sha256sum "$debian/share/quarnel/sha256sums" | cut -d' ' -f1)
check "debian: names the list and its SHA-256" has_line "$(printf 'hashes\t%s\t%s' "$debian/share/quarnel/sha256sums" "$list_hash")"
check "debian: quarnel-calc's hash as listed" has_line "$(printf 'file\tbin/quarnel-calc\t%s\tas listed' "$calc_hash")"
check "debian: installation ok" has_start "$(printf 'installation\tok\t')"

printf 'Not' | dd of="$debian/bin/Quarnel" bs=1 seek=0 conv=notrunc status=none
validate "$debian/bin/quarnel-calc"
check "debian: a changed byte fails" test "$status" -eq 1
check "debian: the changed file is named" has_start "$(printf 'file\tbin/Quarnel\t[0-9a-f]\\{64\\}\tdiffers$')"
check "debian: the installation line names it" has_start "$(printf 'installation\tFAIL\tbin/Quarnel differs: these files are not those the list names')"
check "debian: the cases still pass" has_start '[0-9]* passed, 0 failed$'

rm "$debian/bin/Quarnel"
validate "$debian/bin/quarnel-calc"
check "debian: a deleted file fails" test "$status" -eq 1
check "debian: the deleted file is named" has_line "$(printf 'file\tbin/Quarnel\t-\tmissing')"

# The running program's own line taken out of the list: a change to it would
# otherwise go unseen.
printf 'not really the window\n' >"$debian/bin/Quarnel"
(cd "$debian" && sha256sum bin/Quarnel >share/quarnel/sha256sums)
validate "$debian/bin/quarnel-calc"
check "debian: the program's own line missing fails" test "$status" -eq 1
check "debian: and names it" has_line "$(printf 'file\tbin/quarnel-calc\t%s\tnot in the list' "$calc_hash")"

# A program of the installation that the list leaves out fails as well.
cp "$calc" "$debian/bin/quarnel-report"
(cd "$debian" && sha256sum bin/Quarnel bin/quarnel-calc >share/quarnel/sha256sums)
validate "$debian/bin/quarnel-calc"
check "debian: an unlisted program fails" test "$status" -eq 1
check "debian: and is named" has_line "$(printf 'file\tbin/quarnel-report\t%s\tnot in the list' "$calc_hash")"
rm "$debian/bin/quarnel-report"

# Outside the folder it was built in, a deleted list is a failure, not a
# statement that nothing was checked.
rm "$debian/share/quarnel/sha256sums"
validate "$debian/bin/quarnel-calc"
check "debian: a deleted list fails" test "$status" -eq 1
check "debian: and says so" has_start "$(printf 'installation\tFAIL\tno list of hashes where an installation keeps it')"
check "debian: hashes none" has_line "$(printf 'hashes\tnone')"

# Windows: the list beside the programs, names from there.
windows=$work/Quarnel-2.0
mkdir -p "$windows/platforms"
cp "$calc" "$windows/quarnel-calc"
printf 'a plugin\n' >"$windows/platforms/qwindows.dll"
printf 'abc' >"$windows/Qt6Core.dll"
(cd "$windows" && sha256sum quarnel-calc Qt6Core.dll platforms/qwindows.dll >sha256sums)
validate "$windows/quarnel-calc"
check "folder: passes as made" test "$status" -eq 0
check "folder: Qt6Core.dll as listed" has_line "$(printf 'file\tQt6Core.dll\tba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\tas listed')"
printf 'abd' >"$windows/Qt6Core.dll"
rm "$windows/platforms/qwindows.dll"
validate "$windows/quarnel-calc"
check "folder: a changed and a deleted file fail" test "$status" -eq 1
check "folder: both named" has_start "$(printf 'installation\tFAIL\tQt6Core.dll differs, platforms/qwindows.dll missing: ')"

# A list that is no list fails too.
printf 'nonsense\n' >"$windows/sha256sums"
validate "$windows/quarnel-calc"
check "folder: an unreadable list fails" test "$status" -eq 1
check "folder: and says so" has_start "$(printf 'installation\tFAIL\tline 1 of the list is not')"

[ "$failures" -eq 0 ]
