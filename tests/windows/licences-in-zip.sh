#!/usr/bin/env bash
# The licence texts in the portable zip (and so in the installer and the MSI,
# which install the same folder): each is Debian's own text, byte for byte, of
# the package its part of the folder comes from, and holds the words that
# make it that licence; the index names the Qt source that was built (the
# version in the Qt build's stamp) and where to get it. With FACES-DIR (the
# faces that quarnel-report carries, QUARNEL_PAGE_FACES_DIR), the Debian
# licence of each package those faces come from is there too.
# Usage: licences-in-zip.sh ZIP QT-PREFIX [FACES-DIR]
set -euo pipefail
zip_file=$1
qt=$2
faces_dir=${3:-}

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
member() { # NAME: the zip's Quarnel-*/licencias/NAME, on standard output
  unzip -p "$zip_file" "Quarnel-*/licencias/$1" 2>/dev/null
}
is_debians() { # NAME SOURCE MARKER
  cmp -s <(member "$1") "$2" && member "$1" | grep -qF "$3"
}

check "LGPL-3 (Qt)" is_debians LGPL-3.txt /usr/share/common-licenses/LGPL-3 \
  "GNU LESSER GENERAL PUBLIC LICENSE"
check "GPL-3 (Qt's LGPL, GCC's run-time)" is_debians GPL-3.txt /usr/share/common-licenses/GPL-3 \
  "Version 3, 29 June 2007"
check "Qt's licences, those of the libraries built into it included" \
  is_debians Qt-copyright.txt /usr/share/doc/libqt6core6/copyright "Files: src/3rdparty/freetype/*"
check "GCC's run-time library exception" is_debians MinGW-GCC-copyright.txt \
  /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "GCC RUNTIME LIBRARY EXCEPTION"
check "winpthreads' licence" is_debians MinGW-w64-copyright.txt \
  /usr/share/doc/mingw-w64-x86-64-dev/copyright "Files: mingw-w64-libraries/winpthreads/*"
licence_files=6
if [ -n "$faces_dir" ]; then
  for package in $(dpkg -S "$faces_dir"/*.ttf | cut -d: -f1 | sort -u); do
    check "the licence of the report's faces from $package" \
      is_debians "Letras-$package-copyright.txt" "/usr/share/doc/$package/copyright" "License:"
    licence_files=$((licence_files + 1))
  done
fi

qt_source=$(awk '$1 == "qt6-base" { print $2 }' "$qt/.built-from")
index() { member LEEME.txt | tr -d '\r'; }
check "the index names the Qt source built ($qt_source)" \
  bash -c "grep -qF 'qt6-base $qt_source de Debian' <<<'$(index)'"
check "and how to get it" \
  bash -c "grep -qF 'apt-get source qt6-base=$qt_source' <<<'$(index)'"
check "every licence file is in the list of SHA-256" \
  bash -c "[ \$(unzip -p '$zip_file' 'Quarnel-*/sha256sums' | grep -c '  licencias/') -eq $licence_files ]"

[ "$failures" -eq 0 ]
