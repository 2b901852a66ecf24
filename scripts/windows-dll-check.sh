#!/usr/bin/env bash
# Lists the DLLs that the Windows programs and plugins in FOLDER import and that
# are neither in FOLDER nor part of Windows itself. Prints nothing when all are
# there.
set -euo pipefail
folder=$1
# Windows' own libraries (and its API sets) that the programs may import.
system='^(kernel32|user32|gdi32|gdiplus|advapi32|shell32|shlwapi|ole32|oleaut32|uuid|comdlg32|comctl32|winmm|imm32|ws2_32|version|dwmapi|uxtheme|uiautomationcore|winspool\.drv|userenv|netapi32|mpr|setupapi|wtsapi32|msvcrt|d3d9|d3d11|dxgi|dwrite|d2d1|authz|ntdll|shcore|usp10|crypt32|bcrypt|secur32|iphlpapi|rpcrt4|api-ms-win-.*)\.dll$|^winspool\.drv$'
shopt -s nullglob globstar
present=$(cd "$folder" && for f in **/*.dll; do basename "$f"; done | tr 'A-Z' 'a-z' | sort -u)
for binary in "$folder"/**/*.exe "$folder"/**/*.dll; do
  x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'
done | tr 'A-Z' 'a-z' | sort -u | while read -r dll; do
  grep -qxF "$dll" <<<"$present" && continue
  grep -Eq "$system" <<<"$dll" && continue
  echo "$dll"
done
