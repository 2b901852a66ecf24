#!/usr/bin/env bash
# Checks the package built by scripts/package.sh without installing it, so that
# a quarnel package installed on this machine is left as it is: the package
# unpacks into a throwaway folder with the files it should hold, its
# dependencies are met by the packages installed here, both programs run from the
# unpacked copy, and every plugin, translation and font face that the window
# loads comes from a package that the package depends on, and each package
# depended on holds something that the program loads.
set -euo pipefail
cd "$(dirname "$0")/.."

debs=(build/package/quarnel_*.deb)
if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
  echo "expected one build/package/quarnel_*.deb: run scripts/package.sh first" >&2
  exit 1
fi
deb=${debs[0]}

root=$(mktemp -d)
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT

fail() {
  echo "package smoke test: $*" >&2
  exit 1
}

echo "== files"
dpkg-deb -x "$deb" "$root"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for f in /usr/bin/Quarnel /usr/bin/quarnel-calc /usr/bin/quarnel-report \
  /usr/share/applications/quarnel.desktop \
  /usr/share/icons/hicolor/16x16/apps/quarnel.png \
  /usr/share/icons/hicolor/32x32/apps/quarnel.png \
  /usr/share/icons/hicolor/48x48/apps/quarnel.png \
  /usr/share/icons/hicolor/scalable/apps/quarnel.svg \
  /usr/share/metainfo/quarnel.metainfo.xml /usr/share/quarnel/sha256sums \
  /usr/share/locale/es/LC_MESSAGES/quarnel-calc.mo; do
  grep -qxF "$f" <<<"$listing" || fail "the package does not list $f"
  [ -f "$root$f" ] || fail "$f is listed but not unpacked"
  echo "ok $f"
done

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# satisfied "name (op version)": an installed package meets the relation.
satisfied() {
  local name relation installed op version
  name=$(sed 's/[[:space:]]*(.*//; s/:any$//; s/[[:space:]]//g' <<<"$1")
  relation=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$1")
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null) || return 1
  [ "${installed%% *}" = installed ] || return 1
  [ -n "$relation" ] || return 0
  read -r op version <<<"$relation"
  dpkg --compare-versions "${installed#* }" "$op" "$version"
}
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  met=no
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    satisfied "$alternative" && met=yes && break
  done
  [ "$met" = yes ] || fail "dependency not met on this machine: ${clause# }"
  echo "ok ${clause# }"
done
# The packages named in Depends, without versions and alternatives' bars.
depended=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u)

echo "== quarnel-calc"
got=$("$root/usr/bin/quarnel-calc" 10 0.7 1000 1500) || fail "quarnel-calc exited with $?"
[ "$got" = $'14.35 m/s\t51.67 km/h' ] || fail "quarnel-calc printed '$got'"
echo "ok $got"

echo "== quarnel-calc in Spanish, from the package's own catalogue"
# C.UTF-8 is on every machine; LANGUAGE then chooses the messages' language.
got=$(LC_ALL=C.UTF-8 LANGUAGE=es "$root/usr/bin/quarnel-calc" 10 2>&1) && fail "quarnel-calc 10 succeeded"
[ "$got" = $'quarnel-calc: se esperaban 4 datos, hay 1\nEscriba «quarnel-calc --help» para más información.' ] ||
  fail "quarnel-calc's usage error in Spanish was '$got'"
echo "ok ${got%%$'\n'*}"

echo "== quarnel-calc --report"
got=$("$root/usr/bin/quarnel-calc" --report "$root/informe.pdf" 10 0.7 1000 1500) ||
  fail "quarnel-calc --report exited with $?"
[ "$got" = "report written to $root/informe.pdf" ] || fail "quarnel-calc --report printed '$got'"
[ "$(head -c 5 "$root/informe.pdf")" = "%PDF-" ] || fail "the report is no PDF file"
if command -v pdftotext >/dev/null; then
  pdftotext "$root/informe.pdf" - | grep -qF '51.67 km/h' || fail "the report lacks 51.67 km/h"
fi
rm "$root/informe.pdf"
echo "ok $got"

echo "== quarnel-calc --validate: the programs as shipped, and a changed copy"
(cd "$root/usr" && sha256sum --quiet -c share/quarnel/sha256sums) ||
  fail "share/quarnel/sha256sums does not match the programs shipped"
for program in Quarnel quarnel-calc quarnel-report; do
  grep -qxE "[0-9a-f]{64}  bin/$program" "$root/usr/share/quarnel/sha256sums" ||
    fail "share/quarnel/sha256sums does not list bin/$program"
done
got=$("$root/usr/bin/quarnel-calc" --validate) || fail "quarnel-calc --validate exited with $?: $got"
grep -q $'^installation\tok\t' <<<"$got" || fail "the installation check did not pass: $got"
tail -n 1 <<<"$got" | grep -qE '^[0-9]+ passed, 0 failed$' || fail "a case failed: $got"
echo "ok $(tail -n 1 <<<"$got"), $(grep -c $'^file\t.*\tas listed$' <<<"$got") files as listed"
# A copy of the unpacked package with one byte of a program changed, and one
# with a program gone: each is named, and the validation fails.
changed="$root/changed"
mkdir "$changed"
cp -a "$root/usr" "$changed/"
printf '\x5a' | dd of="$changed/usr/bin/quarnel-report" bs=1 seek=4096 conv=notrunc status=none
status=0
got=$("$changed/usr/bin/quarnel-calc" --validate) || status=$?
[ "$status" -eq 1 ] || fail "a changed byte: exit status $status, not 1"
grep -q $'^file\tbin/quarnel-report\t[0-9a-f]*\tdiffers$' <<<"$got" ||
  fail "a changed byte: quarnel-report not named: $got"
grep -q $'^installation\tFAIL\tbin/quarnel-report differs: ' <<<"$got" ||
  fail "a changed byte: no failing installation line: $got"
echo "ok a changed byte in bin/quarnel-report is named and fails"
rm "$changed/usr/bin/Quarnel"
status=0
got=$("$changed/usr/bin/quarnel-calc" --validate) || status=$?
[ "$status" -eq 1 ] || fail "a deleted file: exit status $status, not 1"
grep -q $'^file\tbin/Quarnel\t-\tmissing$' <<<"$got" || fail "a deleted file is not named: $got"
grep -q $'^installation\tFAIL\tbin/Quarnel missing, bin/quarnel-report differs: ' <<<"$got" ||
  fail "a deleted file: no failing installation line: $got"
echo "ok a deleted bin/Quarnel is named and fails"
rm -r "$changed"

echo "== Quarnel, first frame on the offscreen platform"
out=$(QT_QPA_PLATFORM=offscreen QUARNEL_EXIT_AFTER_FIRST_FRAME=1 timeout 30 "$root/usr/bin/Quarnel") ||
  fail "Quarnel exited with $? (124: no first frame within 30 s)"
grep -q '^first-frame-since-main-ms ' <<<"$out" || fail "Quarnel did not report its first frame"
echo "ok $(grep '^first-frame-since-main-ms' <<<"$out")"

echo "== what the running window loads, and the packages that hold it"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/Quarnel" >/dev/null 2>&1 &
app_pid=$!
maps=/proc/$app_pid/maps
# The translation is read at start-up, the faces when the window is drawn.
for _ in $(seq 300); do
  grep -q 'qtbase_es\.qm' "$maps" 2>/dev/null && grep -q 'LiberationSans' "$maps" && break
  kill -0 "$app_pid" 2>/dev/null || fail "Quarnel ended early"
  sleep 0.1
done
sleep 0.5
mapped=$(awk '$6 ~ /^\/usr\// {print $6}' "$maps" | sort -u)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
# Plugins, Qt's translations and the faces that the form names, which the
# program loads without linking them; the system's default sans-serif face
# comes with fontconfig itself.
loaded=$(grep -E '/qt6/plugins/|/qt6/translations/|/wine/fonts/|/fonts/truetype/liberation/' <<<"$mapped")
for needed in qt6/plugins/platforms/libqoffscreen.so qt6/translations/qtbase_es.qm \
  wine/fonts/tahoma.ttf fonts/truetype/liberation/LiberationSans; do
  grep -qF "$needed" <<<"$loaded" || fail "Quarnel did not load $needed"
done
for file in $loaded; do
  owner=$(dpkg -S "$file" | cut -d: -f1)
  grep -qxF "$owner" <<<"$depended" || fail "$file comes from $owner, which the package does not depend on"
  echo "ok $file ($owner)"
done
# And the other way round: each package depended on holds something that the
# program loads (dpkg knows the libraries by their paths without /usr).
# Each file is asked for in both forms, and one form is always unknown.
owners=$( (for file in $mapped; do echo "$file" "${file#/usr}"; done | xargs dpkg -S 2>/dev/null || true) |
  cut -d: -f1 | sort -u)
for package in $depended; do
  grep -qxF "$package" <<<"$owners" || fail "the program loads nothing from $package"
done
echo "ok every package depended on holds a file that the program loads"
echo "== unpacked, checked and ran; nothing installed"
