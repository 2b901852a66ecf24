#!/usr/bin/env bash
# Builds the MSI package of the Windows folder with wixl (msitools), from
# res/windows/quarnel.wxs and the list of the folder's files that wixl-heat
# makes: every file of FOLDER, in Program Files\Quarnel.
# Usage: windows-msi.sh FOLDER VERSION OUTPUT.msi
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
folder=$(cd "$1" && pwd)
version=$2
output=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wixl takes file names relative to where it runs.
ln -s "$folder" "$work/folder"
cp res/quarnel.ico "$work/quarnel.ico"
find "$folder" -type f | LC_ALL=C sort |
  wixl-heat -p "$folder/" --directory-ref QuarnelFolder --component-group QuarnelFiles \
    --var var.FOLDER >"$work/files.wxs"
# The list holds components of 64-bit files.
sed -i 's|<Component \([^>]*\)Guid="\*">|<Component \1Guid="*" Win64="yes">|' "$work/files.wxs"

# The texts that Windows shows, as res/product-info.h gives them, escaped for XML.
xml_define() { # NAME
  local text
  text=$(sed -n "s/^#define QUARNEL_$1 \"\(.*\)\"\$/\1/p" res/product-info.h)
  [ -n "$text" ] || { echo "res/product-info.h has no QUARNEL_$1" >&2; exit 1; }
  text=${text//&/&amp;}
  text=${text//</&lt;}
  text=${text//\"/&quot;}
  printf '  <?define %s="%s"?>\n' "$1" "$text"
}
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Include>'
  xml_define PUBLISHER
  xml_define DESCRIPTION
  xml_define SUPPORT
  echo '</Include>'
} >"$work/product-info.wxi"

(cd "$work" && LC_ALL=C.UTF-8 wixl -a x64 -I "$work" -o "$output" \
  -D VERSION="$version" -D FOLDER=folder -D ICON=quarnel.ico \
  -D UPGRADECODE="$(tr -d '[:space:]' <"$root/res/windows/msi-upgrade-code")" \
  "$root/res/windows/quarnel.wxs" files.wxs)
