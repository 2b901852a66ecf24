#!/usr/bin/env bash
# Builds Quarnel for 64-bit Windows on Debian and packages it:
#   build/windows/Quarnel-<version>-win64.zip    the portable folder
#   build/windows/Quarnel-<version>-setup.exe    the installer (NSIS)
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
cmake --build --preset windows -j "$(nproc)" --target Quarnel quarnel-calc quarnel-report

version=$(sed -n 's/^project(Quarnel VERSION \([0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
out=build/windows
stage=$out/Quarnel-$version
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

# quarnel-calc.exe starts quarnel-report.exe from its own folder for --report.
cp "$out/app/Quarnel.exe" "$out/cli/quarnel-calc.exe" "$out/cli/quarnel-report.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
# Qt's own Spanish texts (context menus and the like), as on Linux.
cp /usr/share/qt6/translations/qtbase_es.qm "$stage/translations/"
# The licence of the faces built into quarnel-report.exe (res/fonts/README.md).
cp /usr/share/doc/fonts-croscore/copyright "$stage/fonts-croscore-copyright.txt"
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
# The SHA-256 of every file of the folder as it ships (stripped), beside the
# programs: quarnel-calc.exe --validate checks the folder against it.
(cd "$stage" && find . -type f ! -name sha256sums | sed 's|^\./||' | LC_ALL=C sort |
  xargs -d '\n' sha256sum >sha256sums)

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
makensis -V2 -DVERSION="$version" -DICON="$root/res/quarnel.ico" -DOUTFILE="$root/$setup" \
  -DFILES="$root/$files" -DUNFILES="$root/$unfiles" -DUNDIRS="$root/$undirs" \
  res/windows/installer.nsi

echo "$root/$zip_file"
echo "$root/$setup"
