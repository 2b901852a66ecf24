#!/usr/bin/env bash
# Builds Quarnel for Windows (scripts/package-windows.sh: the cross Qt if
# missing, the programs, the zip and the installer) and tests it under wine, in
# a throwaway wine prefix on a virtual X display:
#  - every test suite of the Windows build (calc, command line, Qt Tests);
#  - the portable folder's Quarnel.exe end to end (tests/windows/program-on-wine.sh);
#  - its workbench QuarnelInforme.exe end to end in Spanish, as on Linux
#    (tests/informe/informe-on-xvfb.sh: a case opened, its result and
#    verdict, an edit saved, the page exported beside quarnel-calc.exe --open's,
#    the questions before a change is lost, the recovery copy);
#  - its quarnel-calc.exe --report, at a non-ASCII path, and a page's
#    reproducing command typed into cmd (tests/windows/report-on-wine.sh);
#  - its quarnel-calc.exe --uncertainty, byte for byte the Linux build's lines
#    (tests/windows/uncertainty-on-wine.sh);
#  - the licence texts in the zip (tests/windows/licences-in-zip.sh);
#  - the installer, silently installed and uninstalled (tests/windows/installer-on-wine.sh);
#  - the MSI package, installed and removed silently (tests/windows/msi-on-wine.sh);
#  - quarnel-calc.exe --validate on the portable folder and an installed copy
#    (tests/windows/validate-on-wine.sh), and on a folder signed with a
#    throwaway certificate (tests/windows/signed-folder-on-wine.sh).
# With CI=true warnings are errors. SHOTS=DIR keeps the end-to-end screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# Packaging shows its progress and errors as it goes (the compilers' errors
# come on its standard output); a failure stops here, before any wine test.
# Its last three lines name the zip, the installer and the MSI package.
mkdir -p build/windows
packaging_log=build/windows/packaging.log
bash scripts/package-windows.sh | tee "$packaging_log"
mapfile -t packages < <(tail -n 3 "$packaging_log")
zip_file=${packages[0]}
setup=${packages[1]}
msi=${packages[2]}

echo "== the licence texts in the zip"
faces_dir=$(sed -n 's/^QUARNEL_PAGE_FACES_DIR:[A-Z]*=//p' build/windows/CMakeCache.txt)
bash tests/windows/licences-in-zip.sh "$zip_file" "$(bash scripts/windows-qt-prefix.sh)" \
  ${faces_dir:+"$faces_dir"}

echo "== Windows build of the tests"
cmake --build --preset windows -j "$(nproc)"

# The sourced session script has a $work folder of its own: this one's name
# must differ, or its prefix would be left behind.
wine_work=$(mktemp -d)
export WINEPREFIX=$wine_work/prefix
source scripts/wine-env.sh
source tests/e2e/xvfb-session.sh # sets its own clean-up; ours ends wine first
windows_cleanup() {
  local status=$?
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$wine_work"
  set +e # with set -e the next line would end the shell before the session's clean-up
  (exit "$status") # session_cleanup passes on the status it finds
  session_cleanup
}
trap windows_cleanup EXIT
xvfb_start
echo "== wine prefix, with the faces of a Windows machine"
bash scripts/wine-prefix-faces.sh

echo "== tests of the Windows build (under wine)"
# One at a time: they share the prefix's regional settings, the display, its
# focus and the system's broadcasts.
ctest --preset windows -j 1

echo "== the portable folder end to end (under wine)"
unzip -q "$zip_file" -d "$wine_work/portable"
folder=$(ls -d "$wine_work"/portable/Quarnel-*)
shots=${SHOTS:-}
[ -z "$shots" ] || mkdir -p "$shots"
bash tests/windows/program-on-wine.sh "$folder" \
  "$root/build/windows/tests/windows/announce-settings-change.exe" $shots

echo "== the portable folder's workbench end to end (under wine)"
bash tests/informe/informe-on-xvfb.sh "$folder/QuarnelInforme.exe" "$folder/quarnel-calc.exe" \
  tests/informe/cases/exacto-coma.quarnel tests/informe/cases/ensayos-coma.quarnel $shots

echo "== the portable folder's quarnel-calc.exe --report (under wine)"
bash tests/windows/report-on-wine.sh "$folder" "$root/build/windows/tests/windows/run-in-cmd.exe"

echo "== the portable folder's quarnel-calc.exe --uncertainty beside Linux's (under wine)"
linux_calc=""
for build in build/ci build/default; do
  [ -x "$build/cli/quarnel-calc" ] && { linux_calc=$root/$build/cli/quarnel-calc; break; }
done
if [ -z "$linux_calc" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target quarnel-calc >/dev/null
  linux_calc=$root/build/default/cli/quarnel-calc
fi
cmake --build "$(dirname "$(dirname "$linux_calc")")" --target quarnel-calc >/dev/null
bash tests/windows/uncertainty-on-wine.sh "$folder" "$linux_calc"

echo "== the installer (under wine)"
bash tests/windows/installer-on-wine.sh "$setup" "$folder" \
  "$root/build/windows/tests/windows/failing-uninstaller.exe" \
  "$root/build/windows/tests/windows/sleeping-process.exe"

echo "== the MSI package (under wine)"
bash tests/windows/msi-on-wine.sh "$msi" "$setup" "$folder"

echo "== quarnel-calc.exe --validate, portable and installed (under wine)"
bash tests/windows/validate-on-wine.sh "$setup" "$folder"

echo "== a folder signed before its list of SHA-256 is made (under wine)"
bash tests/windows/signed-folder-on-wine.sh "$folder"
echo "Windows tests passed"
