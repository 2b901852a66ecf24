#!/usr/bin/env bash
# Prints where scripts/build-qt-mingw.sh puts (and everything else finds) Qt for
# MinGW-w64: one folder per host Qt version, since the host's moc, uic and rcc
# must match it. The one place that names that folder.
#   QUARNEL_WIN_CACHE   (default /var/cache/quarnel)
set -euo pipefail
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true) # e.g. 6.4.2+dfsg-10
[ -n "$version" ] || { echo "qt6-base-dev is not installed" >&2; exit 1; }
echo "${QUARNEL_WIN_CACHE:-/var/cache/quarnel}/qt-${version%%+*}-mingw64"
