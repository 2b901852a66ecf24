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
# nothing was written into the host's menus. Also: the installer's manifest
# (sharp at every display scale, long paths); a folder that ordinary users
# can change refused with exit status 3, nothing left in it; silently,
# another user's Quarnel left running and the installer and the uninstaller
# stopping with 4, the current user's Quarnel not closed then; and a running
# Quarnel found when there are more processes than the list's first room.
# Usage: installer-on-wine.sh SETUP.exe PORTABLE-FOLDER FAILING-UNINSTALLER.exe
#          SLEEPING-PROCESS.exe
# (FAILING-UNINSTALLER a stand-in for an old uninstaller that exits with 2, as
# one that could not remove every file does; SLEEPING-PROCESS one that waits,
# or with "hidden" stands in for another user's program: see its source)
# Needs WINEPREFIX (a prefix of its own) and DISPLAY (Quarnel's window).
set -euo pipefail

setup=$1
portable=$2
failing_uninstaller=$3
sleeping_process=$4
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
# libraries it loads, Qt's Spanish texts, the licences, the list of their
# SHA-256 and the uninstaller. Nothing else.
expected_files() {
  {
    printf '%s\n' Desinstalar.exe Quarnel.exe QuarnelInforme.exe quarnel-calc.exe quarnel-report.exe \
      manual-de-quarnel.html \
      Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
      libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
      platforms/qwindows.dll styles/qwindowsvistastyle.dll translations/qtbase_es.qm sha256sums \
      licencias/LEEME.txt licencias/LGPL-3.txt licencias/GPL-3.txt licencias/Qt-copyright.txt \
      licencias/MinGW-GCC-copyright.txt licencias/MinGW-w64-copyright.txt
    # and the licences of the faces that quarnel-report carries, if any
    (cd "$portable" && find licencias -name 'Letras-*-copyright.txt')
  } | sort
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

echo "-- the installer's manifest"
manifest() { wrestool -x -R -t 24 "$setup" 2>/dev/null | tr -d '\0'; }
check "DPI-aware (sharp when the display is scaled)" \
  bash -c "grep -q '<dpiAware[^>]*>true</dpiAware>' <<<'$(manifest)'"
check "aware of long paths" \
  bash -c "grep -q '<longPathAware[^>]*>true</longPathAware>' <<<'$(manifest)'"

echo "-- a fresh installation"
check "installer succeeds" run_quietly "$setup" /S
check "installed exactly the program's files under Program Files" exactly_the_expected_files "$target"
check "installed files are this build's" same_as_portable "$target"
check "Start-menu shortcut for all users" test -f "$shortcut"
menu=$(dirname "$shortcut")
check "Start-menu shortcut \"Quarnel Informe\"" test -f "$menu/Quarnel Informe.lnk"
check "Start-menu shortcut \"Manual de Quarnel\"" test -f "$menu/Manual de Quarnel.lnk"
association() { # the command that opens a .quarnel file
  "$wine" reg query 'HKLM\Software\Classes\Quarnel.Caso\shell\open\command' /ve 2>/dev/null |
    tr -d '\r' | grep -q 'QuarnelInforme.exe" "%1"'
}
check "a .quarnel file opens in the workbench" association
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
# to write. The new folder is another, which may be used: the old one stops it.
chmod o+w "$target"
status=0
"$wine" "$setup" /S '/D=C:\Programas\Nuevo' >/dev/null 2>&1 || status=$?
chmod o-w "$target"
check "nothing is left in the new folder" test ! -e "$drive_c/Programas/Nuevo"
check "the installer stops with exit status 2 (was $status)" test "$status" = 2
check "the installation stays, uninstaller included" exactly_the_expected_files "$target"
check "its files stay as they were" same_as_portable "$target"
check "its entry stays" test "$(entries)" = 1

echo "-- a folder that ordinary users can change is refused"
# As a folder made under C:\ on Windows inherits Modify for every signed-in
# user: on the host, a folder that all may write. Once the folder itself,
# once the folder above it; the installation in Program Files stays.
mkdir -p "$drive_c/Abierta" "$drive_c/Compartida"
echo "de otro usuario" >"$drive_c/Abierta/otro.txt"
chmod 0777 "$drive_c/Abierta" "$drive_c/Compartida"
for folder in 'C:\Abierta' 'C:\Compartida\Quarnel'; do
  status=0
  "$wine" "$setup" /S "/D=$folder" >/dev/null 2>&1 || status=$?
  check "$folder: the installer stops with exit status 3 (was $status)" test "$status" = 3
done
check "nothing was put into the folder" test "$(ls -A "$drive_c/Abierta")" = otro.txt
check "the folder it made for the installation is gone" test ! -e "$drive_c/Compartida/Quarnel"
check "the installation stays" exactly_the_expected_files "$target"
check "its entry stays" test "$(entries)" = 1
check "the entry names Program Files" test "$(registry InstallLocation)" = "$target_win"
rm -rf "$drive_c/Abierta" "$drive_c/Compartida"

echo "-- silently, another user's Quarnel is left alone"
# wine runs every process as one user; the stand-in's owner cannot be read,
# which counts as another user's (see sleeping-process.cpp).
cp "$sleeping_process" "$target/otro-usuario.exe"
"$wine" "$target_win\\otro-usuario.exe" 300 hidden >/dev/null 2>&1 &
other_pid=$!
other_runs() { kill -0 "$other_pid" 2>/dev/null; }
check "another user's Quarnel runs from the installation" wait_until 20 other_runs
check "the current user's Quarnel runs from the installation" start_quarnel "$target_win"
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
check "the installer stops with exit status 4 (was $status)" test "$status" = 4
check "the other user's Quarnel runs on" other_runs
check "the current user's was not closed either" test -n "$(quarnel_windows)"
# Run in place (_?=), as it is waited for and gives its status; NSIS takes
# the rest of the command line after "_?=" as the folder, unquoted: wine
# quotes only the arguments that hold a blank.
status=0
"$wine" "$target_win\\Desinstalar.exe" /S '_?=C:\Program' 'Files\Quarnel' >/dev/null 2>&1 ||
  status=$?
check "the uninstaller stops with exit status 4 (was $status)" test "$status" = 4
check "the other user's Quarnel runs on" other_runs
rm "$target/otro-usuario.exe" 2>/dev/null || true # wine lets a running program go
check "the installation stays" exactly_the_expected_files "$target"
check "its entry stays" test "$(entries)" = 1
kill "$other_pid" 2>/dev/null || true
wait "$other_pid" 2>/dev/null || true
rm -f "$target/otro-usuario.exe"
check "with it gone, the installer succeeds" run_quietly "$setup" /S
check "it closed the current user's Quarnel" quarnel_ended

echo "-- a running Quarnel among more processes than the list's first room"
mkdir -p "$drive_c/Espera"
cp "$sleeping_process" "$drive_c/Espera/espera.exe"
sleepers=()
for _ in $(seq 24); do
  "$wine" 'C:\Espera\espera.exe' 300 >/dev/null 2>&1 &
  sleepers+=($!)
done
check "Quarnel runs from the installation" start_quarnel "$target_win"
prefix_processes() { # the processes of this prefix, wine's own included
  local pid count=0
  for pid in $(pgrep -f '\.exe' || true); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      count=$((count + 1))
  done
  echo "$count"
}
count=$(prefix_processes)
check "more than 16 processes run ($count)" test "$count" -gt 16
check "installer succeeds" run_quietly "$setup" /S
check "it closed Quarnel" quarnel_ended
kill "${sleepers[@]}" 2>/dev/null || true
wait "${sleepers[@]}" 2>/dev/null || true
rm -rf "$drive_c/Espera"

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
check "uninstaller removed the other shortcuts" \
  test ! -e "$menu/Quarnel Informe.lnk" -a ! -e "$menu/Manual de Quarnel.lnk"
check "uninstaller removed the .quarnel association" bash -c '! "$0" reg query "HKLM\\Software\\Classes\\.quarnel" >/dev/null 2>&1' "$wine"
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

echo "-- with its pages, a folder others can change is refused on the folder page"
mkdir -p "$drive_c/Abierta"
chmod 0777 "$drive_c/Abierta"
"$wine" "$setup" '/D=C:\Abierta' >/dev/null 2>&1 &
setup_pid=$!
check "the installer shows its folder page" installer_windows_show 1
page=$(installer_windows | head -n 1)
press_return "$page" # Instalar
check "it says so in a message" installer_windows_show 2
message=$(installer_windows | grep -vxF "$page" | head -n 1)
message_text() {
  sleep 1
  import -window "$message" "$scratch/message.png"
  /usr/bin/convert "$scratch/message.png" -colorspace gray -resize 300% "$scratch/message-big.png"
  tesseract "$scratch/message-big.png" - --psm 6 2>/dev/null | tr -s ' \n' '  '
}
says_refused() {
  local text
  text=$(message_text)
  echo "  message: $text"
  grep -qF "otros usuarios" <<<"$text" && grep -qF "pueden modificar" <<<"$text"
}
check "the message says others can change the folder" says_refused
press_return "$message" # Aceptar
one_window_left() { [ "$(installer_windows | wc -l)" -eq 1 ]; }
check "the installer stays on its folder page" wait_until 10 one_window_left
check "it still runs" kill -0 "$setup_pid"
kill "$setup_pid" 2>/dev/null || true
wait "$setup_pid" 2>/dev/null || true
no_installer_window() { [ -z "$(installer_windows)" ]; }
wait_until 10 no_installer_window || true
check "nothing was put into the folder" test -z "$(ls -A "$drive_c/Abierta")"
check "nothing was installed" test "$(entries)" = 0
rm -rf "$drive_c/Abierta"

# wine's menu builder, left on, writes a desktop entry for every shortcut,
# naming the prefix.
no_host_menu_entries() {
  ! grep -rlsF "$WINEPREFIX" "$HOME/.local/share/applications" "$HOME/.config/menus" \
    "$HOME/.local/share/desktop-directories" | grep -q .
}
check "nothing written into the host's menus" no_host_menu_entries

[ "$failures" -eq 0 ]
