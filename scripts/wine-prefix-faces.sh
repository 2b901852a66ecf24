#!/usr/bin/env bash
# Gives the wine prefix $WINEPREFIX the faces that a Windows machine has, so
# that the program under test draws its texts as Windows users see them:
#  - wine's own MS Sans Serif, Tahoma and the rest (fonts-wine) in
#    C:\windows\Fonts, where Windows keeps them; a fresh prefix has none there
#    and does not look in /usr/share/wine/fonts;
#  - Arial as Liberation Sans (fonts-liberation), its metric-compatible face,
#    through Windows' substitution table and wine's replacement table (a fresh
#    prefix needs both; wine's own fallback for Arial is a serif face).
# wine reads fonts and these tables when its server starts: the server is
# stopped at the end, so that the next program starts with them. Makes the
# prefix first if it does not exist. Done once a prefix (a marker file).
# Also, as on Windows, wine frames and activates its windows itself ("Managed"
# off): the tests' X displays have no window manager, and a managed window
# waited about 2 s for one to activate it (every Qt Test window, 464 s of the
# Windows suite instead of 110 s).
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
source "$(dirname "$0")/wine-env.sh"
marker=$WINEPREFIX/.quarnel-windows-machine-2
[ -e "$marker" ] && exit 0

if [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
  "$wine" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
fi
faces=/usr/share/wine/fonts
[ -e "$faces/ms_sans_serif.ttf" ] || { echo "fonts-wine is not installed ($faces)" >&2; exit 1; }
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp "$faces"/* "$WINEPREFIX/drive_c/windows/Fonts/"
# Windows lists its outline faces in the registry, where programs that read
# the files themselves (Qt's FreeType font engine) look them up; wine lists
# only the faces it finds elsewhere. MS Sans Serif is there already.
fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
"$wine" reg add "$fonts_key" /v 'Tahoma (TrueType)' /d tahoma.ttf /f >/dev/null 2>&1
"$wine" reg add "$fonts_key" /v 'Tahoma Bold (TrueType)' /d tahomabd.ttf /f >/dev/null 2>&1
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
  /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
  >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
touch "$marker"
