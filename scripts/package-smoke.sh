#!/usr/bin/env bash
# Installs the package built by scripts/package.sh, checks what it installed
# and that both programs run, then removes it again. Exits non-zero on the
# first failure; the package is removed in every case.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

debs=(build/package/quarnel_*.deb)
if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
  echo "expected one build/package/quarnel_*.deb: run scripts/package.sh first" >&2
  exit 1
fi

fail() {
  echo "package smoke test: $*" >&2
  exit 1
}
remove() { DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq quarnel >/dev/null; }
trap remove EXIT

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./${debs[0]}" >/dev/null

echo "== files"
files=$(dpkg -L quarnel)
for f in /usr/bin/Quarnel /usr/bin/quarnel-calc \
  /usr/share/applications/quarnel.desktop \
  /usr/share/icons/hicolor/16x16/apps/quarnel.png \
  /usr/share/icons/hicolor/32x32/apps/quarnel.png \
  /usr/share/icons/hicolor/48x48/apps/quarnel.png \
  /usr/share/icons/hicolor/scalable/apps/quarnel.svg \
  /usr/share/metainfo/quarnel.metainfo.xml; do
  grep -qxF "$f" <<<"$files" || fail "dpkg -L quarnel does not list $f"
  [ -f "$f" ] || fail "$f is listed but missing"
  echo "ok $f"
done

echo "== quarnel-calc"
got=$(/usr/bin/quarnel-calc 10 0.7 1000 1500) || fail "quarnel-calc exited with $?"
[ "$got" = $'14.35 m/s\t51.67 km/h' ] || fail "quarnel-calc printed '$got'"
echo "ok $got"

echo "== Quarnel, first frame on the offscreen platform"
out=$(QT_QPA_PLATFORM=offscreen QUARNEL_EXIT_AFTER_FIRST_FRAME=1 timeout 30 /usr/bin/Quarnel) ||
  fail "Quarnel exited with $? (124: no first frame within 30 s)"
grep -q '^first-frame-since-main-ms ' <<<"$out" || fail "Quarnel did not report its first frame"
echo "ok $(grep '^first-frame-since-main-ms' <<<"$out")"

trap - EXIT
remove
dpkg-query -W quarnel >/dev/null 2>&1 && fail "quarnel is still installed"
echo "== installed, ran and removed again"
