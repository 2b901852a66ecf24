#!/usr/bin/env bash
# quarnel-calc --validate in an installation laid out as the packages lay it
# out, with the lists of SHA-256 made by coreutils' sha256sum: the Debian
# layout (bin/, libexec/quarnel/ and one list a package in
# share/quarnel/sha256sums.d/) and the Windows one (the list beside the
# programs, with a DLL in a subfolder). Each passes as made; a changed byte, a
# deleted file, a program the list leaves out and a missing list are named and
# fail.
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

# Debian: /usr/bin/..., /usr/libexec/quarnel/... and one list a package in
# /usr/share/quarnel/sha256sums.d/, naming the files from /usr.
debian=$work/usr
lists=$debian/share/quarnel/sha256sums.d
mkdir -p "$debian/bin" "$debian/libexec/quarnel" "$lists"
cp "$calc" "$debian/bin/quarnel-calc"
(cd "$debian" && sha256sum bin/quarnel-calc >"$lists/quarnel-calc")
calc_hash=$(sha256sum "$calc" | cut -d' ' -f1)
validate "$debian/bin/quarnel-calc"
check "debian, one package: passes as made" test "$status" -eq 0
check "debian, one package: names the folder of lists and their SHA-256" \
  has_line "$(printf 'hashes\t%s\t%s' "$lists" "$(cat "$lists"/* | sha256sum | cut -d' ' -f1)")"
check "debian, one package: quarnel-calc's hash as listed" has_line "$(printf 'file\tbin/quarnel-calc\t%s\tas listed' "$calc_hash")"
check "debian, one package: only its own file" test "$(grep -c $'^file\t' <<<"$out")" -eq 1

printf 'not really the window\n' >"$debian/bin/Quarnel"
printf 'not really the report program\n' >"$debian/libexec/quarnel/quarnel-report"
(cd "$debian" && sha256sum bin/Quarnel >"$lists/quarnel")
(cd "$debian" && sha256sum libexec/quarnel/quarnel-report >"$lists/quarnel-report")
validate "$debian/bin/quarnel-calc"
check "debian, three packages: passes as made" test "$status" -eq 0
check "debian, three packages: every list's files, by the lists' names" test \
  "$(grep $'^file\t' <<<"$out" | cut -f2 | tr '\n' ' ')" = "bin/Quarnel bin/quarnel-calc libexec/quarnel/quarnel-report "
check "debian, three packages: the lists' SHA-256, one after another by name" \
  has_line "$(printf 'hashes\t%s\t%s' "$lists" "$(cat "$lists"/quarnel "$lists"/quarnel-calc "$lists"/quarnel-report | sha256sum | cut -d' ' -f1)")"
check "debian: installation ok" has_start "$(printf 'installation\tok\t')"

printf 'x' | dd of="$debian/libexec/quarnel/quarnel-report" bs=1 seek=0 conv=notrunc status=none
validate "$debian/bin/quarnel-calc"
check "debian: a changed report program fails" test "$status" -eq 3
check "debian: and is named" has_start "$(printf 'file\tlibexec/quarnel/quarnel-report\t[0-9a-f]\\{64\\}\tdiffers$')"
printf 'not really the report program\n' >"$debian/libexec/quarnel/quarnel-report"

printf 'Not' | dd of="$debian/bin/Quarnel" bs=1 seek=0 conv=notrunc status=none
validate "$debian/bin/quarnel-calc"
check "debian: a changed byte fails" test "$status" -eq 3
check "debian: the changed file is named" has_start "$(printf 'file\tbin/Quarnel\t[0-9a-f]\\{64\\}\tdiffers$')"
check "debian: the installation line names it" has_start "$(printf 'installation\tFAIL\tbin/Quarnel differs: these files are not those the list names')"
check "debian: the cases still pass" has_start '[0-9]* passed, 0 failed$'

rm "$debian/bin/Quarnel"
validate "$debian/bin/quarnel-calc"
check "debian: a deleted file fails" test "$status" -eq 3
check "debian: the deleted file is named" has_line "$(printf 'file\tbin/Quarnel\t-\tmissing')"

# A removed package takes its files and its list with it: the rest still passes.
rm "$lists/quarnel"
validate "$debian/bin/quarnel-calc"
check "debian: a package removed with its list passes" test "$status" -eq 0

# A program of the installation whose list was taken away fails: the list's
# absence would otherwise hide any change to it.
mv "$lists/quarnel-report" "$work/report-list"
validate "$debian/bin/quarnel-calc"
check "debian: a program without its list fails" test "$status" -eq 3
check "debian: and is named" has_line "$(printf 'file\tlibexec/quarnel/quarnel-report\t%s\tnot in the list' "$(sha256sum "$debian/libexec/quarnel/quarnel-report" | cut -d' ' -f1)")"
mv "$work/report-list" "$lists/quarnel-report"

# The running program's own line taken out: a change to it would otherwise
# go unseen.
: >"$lists/quarnel-calc"
validate "$debian/bin/quarnel-calc"
check "debian: the program's own line missing fails" test "$status" -eq 3
check "debian: and names it" has_line "$(printf 'file\tbin/quarnel-calc\t%s\tnot in the list' "$calc_hash")"
(cd "$debian" && sha256sum bin/quarnel-calc >"$lists/quarnel-calc")

printf 'nonsense\n' >"$lists/quarnel-report"
validate "$debian/bin/quarnel-calc"
check "debian: a list that is no list fails" test "$status" -eq 3
check "debian: and names it" has_start "$(printf 'installation\tFAIL\tline 1 of the list quarnel-report is not')"

# Outside the folder it was built in, a deleted list is a failure, not a
# statement that nothing was checked.
rm -r "$lists"
validate "$debian/bin/quarnel-calc"
check "debian: deleted lists fail" test "$status" -eq 3
check "debian: and say so" has_start "$(printf 'installation\tFAIL\tno list of hashes where an installation keeps it')"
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
check "folder: the list's SHA-256" has_line "$(printf 'hashes\t%s\t%s' "$windows/sha256sums" "$(sha256sum "$windows/sha256sums" | cut -d' ' -f1)")"
check "folder: Qt6Core.dll as listed" has_line "$(printf 'file\tQt6Core.dll\tba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\tas listed')"
printf 'abd' >"$windows/Qt6Core.dll"
rm "$windows/platforms/qwindows.dll"
validate "$windows/quarnel-calc"
check "folder: a changed and a deleted file fail" test "$status" -eq 3
check "folder: both named" has_start "$(printf 'installation\tFAIL\tQt6Core.dll differs, platforms/qwindows.dll missing: ')"

# A list that is no list fails too.
printf 'nonsense\n' >"$windows/sha256sums"
validate "$windows/quarnel-calc"
check "folder: an unreadable list fails" test "$status" -eq 3
check "folder: and says so" has_start "$(printf 'installation\tFAIL\tline 1 of the list is not')"

[ "$failures" -eq 0 ]
