#!/usr/bin/env bash
# Runs a program of the Windows cross build under wine, with the DLLs of the
# cached Qt and of MinGW's run-time on its search path (Qt finds its plugins
# in its own folder). ctest uses it as the cross-compiling emulator.
#   WINEPREFIX          the wine prefix (default: build/windows/wineprefix,
#                       made on first use; scripts/test-windows.sh sets a
#                       throwaway one per run)
#   QUARNEL_WIN_CACHE   where scripts/build-qt-mingw.sh put Qt (/var/cache/quarnel)
#   QUARNEL_WINE_DPI    the display's pixels per inch for this program (96, 120,
#                       144, 192: 100 to 200 %), as Windows users set it; the
#                       prefix goes back to 96 when the program ends
# The prefix gets the faces of a Windows machine first (wine-prefix-faces.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
qt=$(bash "$root/scripts/windows-qt-prefix.sh")

# A Linux path as wine's drive Z: sees it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")

export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wineprefix}
source "$root/scripts/wine-env.sh"
bash "$root/scripts/wine-prefix-faces.sh"
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$mingw_runtime");$(windows_path "$pthread_runtime")"
# wine keeps the QT_ variables of the Linux environment out of the Windows one
# and passes each WINEQT_ variable on under its QT_ name instead.
for name in $(compgen -e | grep '^QT_' || true); do
  export "WINE$name=${!name}"
done
# wine takes the display scale from the user's LogPixels when a program starts.
set_dpi() {
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}
[ -n "${QUARNEL_WINE_DPI:-}" ] || exec "$wine" "$@"
set_dpi "$QUARNEL_WINE_DPI"
status=0
"$wine" "$@" || status=$?
set_dpi 96
exit "$status"
