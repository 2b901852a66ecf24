#!/usr/bin/env bash
# The installer under wine, silently: what lands where (the folder under
# Program Files, the Start-menu shortcut with its description, the entry in the
# list of installed programs with its publisher and support text, all as
# res/product-info.h gives them), that the installed program computes; that
# installing over a running Quarnel closes it and leaves exactly the program's
# files, and so does installing while quarnel-calc writes a report (its report
# program held running); that an old uninstaller that fails stops the upgrade
# and stays, and that one in a folder others can write is not run; that the
# pages of an upgrade say so; that installing over an
# installation, even into another folder, leaves one folder and one entry;
# that the uninstaller, with Quarnel running, removes all of it; and that
# nothing was written into the host's menus.
# Usage: installer-on-wine.sh SETUP.exe PORTABLE-FOLDER FAILING-UNINSTALLER.exe
# (the last a stand-in for an old uninstaller that exits with 2, as one that
# could not remove every file does)
# Needs WINEPREFIX (a prefix of its own) and DISPLAY (Quarnel's window).
set -euo pipefail

setup=$1
portable=$2
failing_uninstaller=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../scripts/wine-env.sh"
drive_c=$WINEPREFIX/drive_c
target="$drive_c/Program Files/Quarnel"
target_win='C:\Program Files\Quarnel'
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarnel.lnk"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_keys\\Quarnel"

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
registry() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/.*$1 *REG_[A-Z]* *//p"; }
# Entries in the list of installed programs that name Quarnel, whatever their key.
entries() {
  "$wine" reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' |
    grep -c 'DisplayName *REG_SZ *Quarnel' || true
}

# What an installation holds: the program, the Qt and MinGW run-time
# libraries it loads, Qt's Spanish texts, the licence of the report's faces,
# the list of their SHA-256 and the uninstaller. Nothing else.
expected_files() {
  printf '%s\n' Desinstalar.exe Quarnel.exe quarnel-calc.exe quarnel-report.exe \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll translations/qtbase_es.qm \
    fonts-croscore-copyright.txt sha256sums |
    sort
}
exactly_the_expected_files() { # FOLDER
  diff <(expected_files) <(cd "$1" && find . -type f | sed 's|^\./||' | sort)
}
same_as_portable() { # FOLDER: the files are this build's, byte for byte
  (cd "$portable" && find . -type f -print0 | xargs -0 -I{} cmp -s {} "$1/{}")
}
run_quietly() { "$wine" "$@" >/dev/null 2>&1; } # an installer is waited for
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# What Windows is to show about Quarnel, as res/product-info.h says it.
product_info() { sed -n "s/^#define QUARNEL_$1 \"\(.*\)\"\$/\1/p" "$here/../../res/product-info.h"; }
# A value of the installer's own version information.
setup_version_value() { # KEY
  wrestool -x -R -t 16 "$setup" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -av '^$' |
    awk -v key="$1" 'take { print; exit } $0 ~ key "$" { take = 1 }'
}

# A running Quarnel from the installation, its window on the display.
quarnel_pid=""
start_quarnel() { # WINDOWS-FOLDER
  "$wine" "$1\\Quarnel.exe" >/dev/null 2>&1 &
  quarnel_pid=$!
  quarnel_appears
}
quarnel_appears() {
  for _ in $(seq 120); do
    [ -n "$(quarnel_windows)" ] && return 0
    sleep 0.5
  done
  echo "  Quarnel's window did not appear"
  return 1
}
quarnel_windows() { xdotool search --onlyvisible --name '^Quarnel$' 2>/dev/null || true; }
quarnel_ended() { # no window left, and the one started here has ended
  for _ in $(seq 40); do
    if [ -z "$(quarnel_windows)" ] && ! kill -0 "$quarnel_pid" 2>/dev/null; then return 0; fi
    sleep 0.25
  done
  kill "$quarnel_pid" 2>/dev/null
  return 1
}
wait_until() { # SECONDS COMMAND...: polls COMMAND until it succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
gone() { # PATH; the uninstaller runs from a copy of itself, which nobody waits for
  for _ in $(seq 50); do
    test -e "$1" || return 0
    sleep 0.2
  done
  return 1
}

echo "-- a fresh installation"
check "installer succeeds" run_quietly "$setup" /S
check "installed exactly the program's files under Program Files" exactly_the_expected_files "$target"
check "installed files are this build's" same_as_portable "$target"
check "Start-menu shortcut for all users" test -f "$shortcut"
check "entry in the installed programs: name" test "$(registry DisplayName)" = "Quarnel 2.0"
# A text value whole, whatever its letters: reg query prints them in a code
# page of its own, an export is UTF-16.
registry_text() { # NAME
  "$wine" reg export "$key" "$(printf 'Z:%s' "${scratch//\//\\}")\\entry.reg" /y >/dev/null 2>&1
  iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r' | sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p"
}
check "entry in the installed programs: publisher" test "$(registry_text Publisher)" = "$(product_info PUBLISHER)"
check "entry in the installed programs: support text" test "$(registry_text Contact)" = "$(product_info SUPPORT)"
check "entry in the installed programs: what it is" test "$(registry_text Comments)" = "$(product_info DESCRIPTION)"
shortcut_description() { # the .lnk's strings are UTF-16
  iconv -c -f UTF-16LE -t UTF-8 <"$shortcut" | tr -d '\0' | grep -aqF "$(product_info DESCRIPTION)"
}
check "the shortcut's description" shortcut_description
check "the installer's publisher" test "$(setup_version_value CompanyName)" = "$(product_info PUBLISHER)"
check "the installer's copyright" test "$(setup_version_value LegalCopyright)" = "$(product_info COPYRIGHT)"
check "entry in the installed programs: silent uninstall" \
  test "$(registry QuietUninstallString)" = "\"$target_win\\Desinstalar.exe\" /S"
installed_size_matches() { # EstimatedSize is in KiB
  local estimated bytes
  estimated=$(($(registry EstimatedSize)))
  bytes=$(find "$target" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
  echo "  EstimatedSize $estimated KiB, files $((bytes / 1024)) KiB"
  [ $((estimated * 1024 - bytes)) -gt -16384 ] && [ $((estimated * 1024 - bytes)) -lt 16384 ]
}
check "entry in the installed programs: installed size" installed_size_matches
computes() {
  [ "$("$wine" "$target_win\\quarnel-calc.exe" 10 0.7 1000 1500 2>/dev/null)" = \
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

echo "-- installing again over a running Quarnel"
check "Quarnel runs from the installation" start_quarnel "$target_win"
check "installer succeeds" run_quietly "$setup" /S
check "it closed Quarnel" quarnel_ended
check "exactly the program's files" exactly_the_expected_files "$target"
check "the files are this build's" same_as_portable "$target"
check "one entry in the installed programs" test "$(entries)" = 1

echo "-- installing again while quarnel-calc writes a report"
# The report program is held at its last step, the line naming the written
# page: its standard output is a pipe that is full and that nobody reads, as
# when a script's reader stalls. quarnel-calc.exe waits for it.
report_programs() { # those of this prefix
  local pid
  for pid in $(pgrep -f 'quarnel-report\.exe' || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}
report_program_runs() { [ -n "$(report_programs)" ]; }
report_program_ended() { [ -z "$(report_programs)" ]; }
mkfifo "$scratch/output"
exec {reader}<>"$scratch/output"
dd if=/dev/zero of="$scratch/output" bs=4096 count=64 oflag=nonblock 2>/dev/null || true
rm -f "$drive_c/Informes/retenido.pdf"
"$wine" "$target_win\\quarnel-calc.exe" --report 'C:\Informes\retenido.pdf' 10 0.7 1000 1500 \
  >"$scratch/output" 2>/dev/null &
calc_pid=$!
page_written() { test -s "$drive_c/Informes/retenido.pdf"; }
written_and_held() { page_written && report_program_runs; }
check "the report is written and its program runs on" wait_until 60 written_and_held
check "installer succeeds" run_quietly "$setup" /S
check "it ended quarnel-report.exe" wait_until 10 report_program_ended
calc_ended() { ! kill -0 "$calc_pid" 2>/dev/null; }
check "it ended quarnel-calc.exe" wait_until 10 calc_ended
check "exactly the program's files" exactly_the_expected_files "$target"
check "the files are this build's" same_as_portable "$target"
check "one entry in the installed programs" test "$(entries)" = 1
exec {reader}<&-
kill "$calc_pid" 2>/dev/null || true
wait "$calc_pid" 2>/dev/null || true

echo "-- an old uninstaller that fails stops the upgrade"
cp "$target/Desinstalar.exe" "$scratch/Desinstalar.exe"
cp "$failing_uninstaller" "$target/Desinstalar.exe"
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
check "the installer stops with exit status 2 (was $status)" test "$status" = 2
check "the old uninstaller stays" cmp -s "$failing_uninstaller" "$target/Desinstalar.exe"
check "the old entry stays" test "$(entries)" = 1
check "the old files stay as they were" same_as_portable "$target"
cp "$scratch/Desinstalar.exe" "$target/Desinstalar.exe"

echo "-- an installation in a folder that others can write is left alone"
# wine gives a folder that all may write on the host a permission for Everyone
# to write.
chmod o+w "$target"
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
chmod o-w "$target"
check "the installer stops with exit status 2 (was $status)" test "$status" = 2
check "the installation stays, uninstaller included" exactly_the_expected_files "$target"
check "its files stay as they were" same_as_portable "$target"
check "its entry stays" test "$(entries)" = 1

echo "-- installing with its pages over a running Quarnel, as a user does"
installer_windows() { xdotool search --onlyvisible --name '^Instalación de Quarnel' 2>/dev/null || true; }
installer_windows_show() { # COUNT
  for _ in $(seq 60); do
    [ "$(installer_windows | wc -l)" -ge "$1" ] && return 0
    sleep 0.5
  done
  return 1
}
press_return() { # WINDOW
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key Return
}
check "Quarnel runs from the installation" start_quarnel "$target_win"
# As if the installed version were an older one.
"$wine" reg add "$key" /v DisplayVersion /d 1.9 /f >/dev/null 2>&1
"$wine" "$setup" >/dev/null 2>&1 &
setup_pid=$!
installer_windows_show 1
page=$(installer_windows | head -n 1)
heading() { # the page's heading, read from the screen
  sleep 1
  import -window root "$scratch/page.png"
  local x y w
  read -r x y < <(xdotool getwindowgeometry --shell "$page" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
  w=$(xdotool getwindowgeometry --shell "$page" | awk -F= '/^WIDTH=/{print $2}')
  /usr/bin/convert "$scratch/page.png" -crop "${w}x60+$x+$y" +repage -colorspace gray -resize 300% "$scratch/heading.png"
  tesseract "$scratch/heading.png" - --psm 6 2>/dev/null | tr -s ' \n' '  '
}
says_upgrade() {
  local text
  text=$(heading)
  echo "  heading: $text"
  grep -qF "Actualizar Quarnel 1.9 a 2.0" <<<"$text"
}
check "the first page says it is an upgrade" says_upgrade
press_return "$page" # Instalar, on the folder page
check "it asks to close Quarnel" installer_windows_show 2
press_return "$(installer_windows | grep -vxF "$page" | head -n 1)" # Sí
check "it closed Quarnel" quarnel_ended
# Return again until the last page's Terminar, with "Iniciar Quarnel" ticked.
for _ in $(seq 60); do
  kill -0 "$setup_pid" 2>/dev/null || break
  sleep 1
  press_return "$page"
done
check "the installer finished" wait "$setup_pid"
check "exactly the program's files" exactly_the_expected_files "$target"
check "the last page started Quarnel" quarnel_appears
quarnel_pid=""

echo "-- uninstalling with Quarnel running"
# The one the last page started, or one of its own if that failed.
[ -n "$(quarnel_windows)" ] || start_quarnel "$target_win" || true
check "Quarnel runs from the installation" test -n "$(quarnel_windows)"
"$wine" "$target_win\\Desinstalar.exe" /S
check "it closed Quarnel" quarnel_ended
check "uninstaller removed the folder" gone "$target"
[ ! -e "$target" ] || find "$target" -type f | sed 's/^/  left: /'
check "uninstaller removed the shortcut" test ! -e "$shortcut"
check "uninstaller removed the entry" test "$(entries)" = 0

echo "-- installing over an installation in another folder"
other="$drive_c/Programas/Quarnel"
check "first installation" run_quietly "$setup" /S
check "Quarnel runs from the first installation" start_quarnel "$target_win"
check "second installation, elsewhere" run_quietly "$setup" /S '/D=C:\Programas\Quarnel'
check "it closed Quarnel" quarnel_ended
check "the first folder is gone" gone "$target"
check "exactly the program's files in the new folder" exactly_the_expected_files "$other"
check "one entry in the installed programs" test "$(entries)" = 1
check "the entry names the new folder" test "$(registry InstallLocation)" = 'C:\Programas\Quarnel'
"$wine" 'C:\Programas\Quarnel\Desinstalar.exe' /S
check "uninstaller removed the new folder" gone "$other"
check "uninstaller removed the entry" test "$(entries)" = 0

# wine's menu builder, left on, writes a desktop entry for every shortcut,
# naming the prefix.
no_host_menu_entries() {
  ! grep -rlsF "$WINEPREFIX" "$HOME/.local/share/applications" "$HOME/.config/menus" \
    "$HOME/.local/share/desktop-directories" | grep -q .
}
check "nothing written into the host's menus" no_host_menu_entries

[ "$failures" -eq 0 ]
