#!/usr/bin/env bash
# Puts the licence texts of everything the Windows folder ships besides
# Quarnel into FOLDER/licencias: Qt (LGPL-3, and Debian's record of the
# licences of Qt and of the libraries built into it), the MinGW-w64 run-time
# (GCC's run-time library exception with GPL-3; winpthreads) and, when
# quarnel-report carries faces of its own for its pages, those faces' (the
# licence of each Debian package that the files in FACES-DIR come from).
# The texts are the build machine's own copies, as Debian ships them with the
# packages that the folder's files come from: nothing is retyped, and a text
# that is not there, or not what it should be, stops the build.
# Usage: windows-licences.sh FOLDER QT-PREFIX [FACES-DIR]
set -euo pipefail
folder=$1
qt=$2
faces_dir=${3:-}
out=$folder/licencias
mkdir -p "$out"

fail() { echo "windows-licences.sh: $*" >&2; exit 1; }
package_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || fail "$1 is not installed"; }
take() { # SOURCE NAME MARKER: copies SOURCE as NAME if it holds MARKER
  [ -f "$1" ] || fail "$1 is missing"
  grep -qF "$3" "$1" || fail "$1 does not hold \"$3\""
  cp "$1" "$out/$2"
}

# Qt is built from Debian's qt6-base source of the host's version
# (scripts/build-qt-mingw.sh); the host's libqt6core6 of that same version
# carries that source's debian/copyright.
qt_version=$(awk '$1 == "qt6-base" { print $2 }' "$qt/.built-from")
[ -n "$qt_version" ] || fail "$qt/.built-from does not name the qt6-base source"
[ "$(package_version libqt6core6)" = "$qt_version" ] ||
  fail "libqt6core6 $(package_version libqt6core6) is not the $qt_version that Qt was built from"
take /usr/share/common-licenses/LGPL-3 LGPL-3.txt "GNU LESSER GENERAL PUBLIC LICENSE"
take /usr/share/common-licenses/GPL-3 GPL-3.txt "GNU GENERAL PUBLIC LICENSE"
take /usr/share/doc/libqt6core6/copyright Qt-copyright.txt "License: LGPL-3"

gcc_runtime=gcc-mingw-w64-x86-64-posix-runtime
take "/usr/share/doc/$gcc_runtime/copyright" MinGW-GCC-copyright.txt "GCC RUNTIME LIBRARY EXCEPTION"
take /usr/share/doc/mingw-w64-x86-64-dev/copyright MinGW-w64-copyright.txt \
  "mingw-w64-libraries/winpthreads/"
face_packages=()
if [ -n "$faces_dir" ]; then
  mapfile -t face_packages < <(dpkg -S "$faces_dir"/*.ttf | cut -d: -f1 | LC_ALL=C sort -u)
  [ ${#face_packages[@]} -gt 0 ] || fail "no Debian package holds the faces in $faces_dir"
  for package in "${face_packages[@]}"; do
    take "/usr/share/doc/$package/copyright" "Letras-$package-copyright.txt" "License:"
  done
fi

qt_upstream=${qt_version%%+*}
# The index, in the users' language, with Windows' line ends (older Notepad).
sed 's/$/\r/' >"$out/LEEME.txt" <<EOF
Quarnel para Windows: licencias de lo que se distribuye con el programa
=======================================================================

Qt $qt_upstream (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll,
platforms\\qwindows.dll, styles\\qwindowsvistastyle.dll,
translations\\qtbase_es.qm)
  Licencia: GNU Lesser General Public License, versión 3 (LGPL-3.txt, que se
  lee junto con GPL-3.txt). Las bibliotecas que Qt lleva dentro (zlib, PCRE2,
  HarfBuzz, libpng, FreeType, double-conversion y otras) y sus licencias
  están en Qt-copyright.txt, el registro de licencias del paquete de Debian.
  Código fuente: el paquete fuente qt6-base $qt_version de Debian
  (apt-get source qt6-base=$qt_version, o
  https://snapshot.debian.org/package/qt6-base/${qt_version//+/%2B}/),
  compilado para Windows por scripts/build-qt-mingw.sh del código fuente de
  Quarnel, que nombra las opciones de compilación, deja fuera los plugins de
  plataforma direct2d, minimal y offscreen y añade la línea
  #include <QtCore/qhash.h> a src/widgets/styles/qcommonstyle_p.h y a
  src/widgets/styles/qpixmapstyle_p_p.h. Puede sustituir estas bibliotecas
  por otras compiladas por usted; quarnel-calc.exe --validate dirá entonces
  que esos archivos no son los de la instalación compilada.

Biblioteca de ejecución de GCC (libstdc++-6.dll, libgcc_s_seh-1.dll)
  GCC $(package_version "$gcc_runtime") para MinGW-w64, de Debian. Licencia:
  GNU General Public License, versión 3 (GPL-3.txt), con la excepción "GCC
  Runtime Library Exception", versión 3.1, cuyo texto está en
  MinGW-GCC-copyright.txt.

winpthreads (libwinpthread-1.dll)
  MinGW-w64 $(package_version mingw-w64-x86-64-dev), de Debian. Licencia: la del
  apartado "mingw-w64-libraries/winpthreads" de MinGW-w64-copyright.txt
  (MIT, y BSD de tres cláusulas para pthread.h).
EOF
for package in "${face_packages[@]}"; do
  licences=$(sed -n 's/^License: *//p' "/usr/share/doc/$package/copyright" | LC_ALL=C sort -u |
    paste -sd, | sed 's/,/, /g')
  sed 's/$/\r/' >>"$out/LEEME.txt" <<EOF

Letras del informe (dentro de quarnel-report.exe y de los informes PDF)
  $package $(package_version "$package"), de Debian. Licencias: $licences;
  sus textos, en Letras-$package-copyright.txt.
EOF
done
