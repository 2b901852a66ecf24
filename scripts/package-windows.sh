#!/usr/bin/env bash
# Builds Quarnel for 64-bit Windows on Debian and packages it:
#   build/windows/Quarnel-<version>-win64.zip    the portable folder
#   build/windows/Quarnel-<version>-setup.exe    the installer (NSIS)
#   build/windows/Quarnel-<version>-win64.msi    the same as an MSI package (wixl)
# With QUARNEL_SIGN_COMMAND (see scripts/windows-seal-folder.sh) every program
# and library is signed before their SHA-256 are listed, and so are the
# installer, its uninstaller and the MSI.
# Installs the cross tools and builds the cross Qt first if missing (see
# scripts/build-qt-mingw.sh; the first time takes about half an hour).
# With CI=true warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

qt=$(bash scripts/build-qt-mingw.sh | tail -n 1)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

echo "== Windows build"
cmake --preset windows -DQUARNEL_WINDOWS_DEPS="$(dirname "$qt")" -DQUARNEL_WERROR="$werror" >/dev/null
cmake --build --preset windows -j "$(nproc)" --target Quarnel QuarnelInforme quarnel-calc quarnel-report manual

version=$(sed -n 's/^project(Quarnel VERSION \([0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
out=build/windows
stage=$out/Quarnel-$version
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

# quarnel-calc.exe starts quarnel-report.exe from its own folder for --report;
# the workbench, QuarnelInforme.exe, runs quarnel-calc.exe from its own.
cp "$out/app/Quarnel.exe" "$out/cli/QuarnelInforme.exe" "$out/cli/quarnel-calc.exe" \
  "$out/cli/quarnel-report.exe" "$stage/"
# The Spanish manual, one HTML file with its pictures, for the Start menu's
# "Manual de Quarnel".
cp "$out/docs/manual/manual-de-quarnel.html" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
# Qt's own Spanish texts (context menus and the like), as on Linux.
cp /usr/share/qt6/translations/qtbase_es.qm "$stage/translations/"
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
# The licences of Qt, the MinGW run-time and the faces that quarnel-report
# carries for its pages, if the build gives it any (QUARNEL_PAGE_FACES_DIR).
faces_dir=$(sed -n 's/^QUARNEL_PAGE_FACES_DIR:[A-Z]*=//p' "$out/CMakeCache.txt")
bash scripts/windows-licences.sh "$stage" "$qt" ${faces_dir:+"$faces_dir"}
# Signed, if the builder signs, and then the SHA-256 of every file of the
# folder as it ships, beside the programs: quarnel-calc.exe --validate checks
# the folder against it.
bash scripts/windows-seal-folder.sh "$stage"

# Every DLL that the programs and plugins load must be in the folder or be
# part of Windows.
missing=$(bash scripts/windows-dll-check.sh "$stage")
[ -z "$missing" ] || { echo "DLLs missing from the folder: $missing" >&2; exit 1; }

zip_file=$out/Quarnel-$version-win64.zip
rm -f "$zip_file"
(cd "$out" && zip -qr9 "$(basename "$zip_file")" "$(basename "$stage")")

# The installer installs exactly the folder's files and removes exactly them
# (the files first, so that it can tell whether any stayed, then the folders).
files=$out/installer-files.nsh
unfiles=$out/installer-unfiles.nsh
undirs=$out/installer-undirs.nsh
: >"$files"
: >"$unfiles"
: >"$undirs"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
  d=${dir#.}
  echo "SetOutPath \"\$INSTDIR${d//\//\\}\"" >>"$files"
  (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
    f=${f#./}
    echo "File \"$root/$stage${d}/$f\"" >>"$files"
    echo "Delete \"\$INSTDIR${d//\//\\}\\$f\"" >>"$unfiles"
  done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  d=${dir#.}
  echo "RMDir \"\$INSTDIR${d//\//\\}\"" >>"$undirs"
done
echo "SetOutPath \"\$INSTDIR\"" >>"$files"

setup=$out/Quarnel-$version-setup.exe
sign=()
[ -z "${QUARNEL_SIGN_COMMAND:-}" ] || sign=(-DSIGN="$QUARNEL_SIGN_COMMAND")
makensis -V2 -DVERSION="$version" -DICON="$root/res/quarnel.ico" -DOUTFILE="$root/$setup" \
  -DFILES="$root/$files" -DUNFILES="$root/$unfiles" -DUNDIRS="$root/$undirs" \
  -DMSI_UPGRADE_CODE="$(tr -d '[:space:]' <res/windows/msi-upgrade-code)" "${sign[@]}" \
  res/windows/installer.nsi

msi=$out/Quarnel-$version-win64.msi
rm -f "$msi"
bash scripts/windows-msi.sh "$stage" "$version" "$msi"
[ -z "${QUARNEL_SIGN_COMMAND:-}" ] || sh -c "$QUARNEL_SIGN_COMMAND \"\$1\"" quarnel-sign "$msi"

echo "$root/$zip_file"
echo "$root/$setup"
echo "$root/$msi"
