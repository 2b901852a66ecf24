#!/usr/bin/env bash
# Checks the packages built by scripts/package.sh (quarnel-calc, quarnel,
# quarnel-report) as a Debian maintainer would, leaving this machine's own
# installation as it is:
#  - lintian: no error and no warning (overrides only with their reasons);
#  - the AppStream metainfo (appstreamcli validate-tree) and the desktop entry
#    (desktop-file-validate) of the unpacked packages;
#  - quarnel-calc depends on no Qt, and no package depends on anything that
#    is not installed here;
#  - every program on the PATH has its man page in English and in Spanish in
#    its own package, and man renders each without a warning;
#  - the packages are installed by dpkg into a throwaway root with an admin
#    folder of its own (seeded with this machine's entries of the packages
#    they depend on, so that dpkg checks the dependencies; their files are not
#    copied: the programs run against this machine's libraries), validate
#    there, run, and are removed again without leaving a file behind; they
#    also replace the first package (2.0.0-1, all programs in one package);
#  - the window loads only what comes from packages it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(quarnel-calc quarnel quarnel-report)
declare -A deb
for package in "${packages[@]}"; do
  found=(build/package/"${package}"_*.deb)
  if [ ! -f "${found[0]}" ] || [ ${#found[@]} -ne 1 ]; then
    echo "expected one build/package/${package}_*.deb: run scripts/package.sh first" >&2
    exit 1
  fi
  deb[$package]=${found[0]}
done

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

echo "== lintian"
# Run as root here (the machines' tests are); lintian only warns about that.
lintian_out=$(lintian --fail-on error,warning "${deb[@]}" 2>&1) || {
  echo "$lintian_out" >&2
  fail "lintian reports errors or warnings"
}
lintian_tags=$(grep -vF 'running with root privileges is not recommended' <<<"$lintian_out" || true)
[ -z "$lintian_tags" ] || echo "$lintian_tags"
echo "ok lintian: no error, no warning"

unpacked=$root/unpacked
for package in "${packages[@]}"; do
  dpkg-deb -x "${deb[$package]}" "$unpacked"
done

echo "== AppStream and the desktop entry"
appstreamcli validate-tree --no-net "$unpacked" || fail "appstreamcli validate-tree failed"
for metainfo in "$unpacked"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli: $metainfo"
  echo "ok ${metainfo##*/}"
done
desktop="$unpacked/usr/share/applications/org.example.Quarnel.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
hints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
echo "ok ${desktop##*/}"

echo "== dependencies"
for package in "${packages[@]}"; do
  echo "$package: Depends: $(dpkg-deb -f "${deb[$package]}" Depends)"
done
# Neither quarnel-calc's Depends nor its Pre-Depends or Recommends name Qt.
calc_relations=$(dpkg-deb -f "${deb[quarnel-calc]}" Pre-Depends Depends Recommends)
if grep -qiE 'qt|libx|libgl|fonts' <<<"$calc_relations"; then
  fail "quarnel-calc depends on more than the C and C++ run-time: $calc_relations"
fi
echo "ok quarnel-calc: $(dpkg-deb -f "${deb[quarnel-calc]}" Depends)"
# The packages named in a package's Depends, without versions and bars.
# The packages a package depends on: of alternatives ("a | b"), the first that
# is installed here (or is one of ours), else the first.
depended() {
  dpkg-deb -f "${deb[$1]}" Depends | tr ',' '\n' | while IFS= read -r group; do
    chosen=""
    first=""
    for alternative in $(tr '|' '\n' <<<"$group" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g'); do
      [ -n "$first" ] || first=$alternative
      if printf '%s\n' "${packages[@]}" | grep -qxF "$alternative" ||
        dpkg-query -s "$alternative" 2>/dev/null | grep -q '^Status: install ok installed'; then
        chosen=$alternative
        break
      fi
    done
    echo "${chosen:-$first}"
  done | grep -v '^$' | sort -u
}

echo "== hardening: the flags of dpkg-buildflags in every program"
for program in "$unpacked"/usr/bin/* "$unpacked"/usr/libexec/quarnel/*; do
  name=${program#"$unpacked"}
  header=$(readelf -h "$program")
  dynamic=$(readelf -d "$program")
  segments=$(readelf -lW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q 'Type:[[:space:]]*DYN' <<<"$header" || fail "$name is no position-independent executable"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$name has no RELRO segment"
  grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "$name is not bound at start (BIND_NOW)"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -qE ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "$name calls no fortified function"
  grep -q '\.comment' <<<"$(readelf -SW "$program")" && fail "$name keeps its .comment section"
  echo "ok $name: PIE, RELRO, BIND_NOW, stack protector, $(grep -coE ' __[a-z_]+_chk(@|$)' <<<"$symbols") fortified functions"
done

echo "== man pages of the programs on the PATH"
for package in "${packages[@]}"; do
  listing=$(dpkg-deb -c "${deb[$package]}" | awk '{print $6}' | sed 's|^\./|/|')
  for program in $(grep '^/usr/bin/.' <<<"$listing" | sed 's|^/usr/bin/||'); do
    for page in /usr/share/man/man1/"$program".1.gz /usr/share/man/es/man1/"$program".1.gz; do
      grep -qxF "$page" <<<"$listing" || fail "$package ships $program without $page"
      warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$unpacked$page" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fail "man warns about $page: $warnings"
      echo "ok $package: $page"
    done
  done
done

echo "== installed by dpkg into a throwaway root"
target=$root/target
admin=$target/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/available"
# This machine's status entries of the packages depended on (not our own):
# dpkg then checks each package's Depends as on this machine.
seed=$(for package in "${packages[@]}"; do depended "$package"; done | sort -u | grep -vxF -f <(printf '%s\n' "${packages[@]}"))
for name in $seed; do
  dpkg-query -s "$name" 2>/dev/null | grep -q '^Status: install ok installed' ||
    fail "$name, depended on, is not installed on this machine"
  dpkg-query -s "$name"
  echo
  : >"$admin/info/$name.list"
  : >"$admin/info/$name.md5sums"
done >"$admin/status"
in_root() { dpkg --root="$target" --admindir="$admin" --log=/dev/null "$@"; }
status=0
in_root -i "${deb[quarnel-report]}" >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "dpkg installed quarnel-report without quarnel-calc"
in_root --purge quarnel-report >/dev/null 2>&1 || true
echo "ok quarnel-report alone is refused (it depends on quarnel-calc)"
in_root -i "${deb[quarnel-calc]}" >/dev/null || fail "dpkg -i quarnel-calc failed"
got=$("$target/usr/bin/quarnel-calc" --validate) || fail "quarnel-calc alone: --validate exited with $?: $got"
[ "$(grep -c $'^file\t' <<<"$got")" -eq 1 ] || fail "quarnel-calc alone: other files listed: $got"
echo "ok quarnel-calc alone validates: $(tail -n 1 <<<"$got")"
status=0
got=$("$target/usr/bin/quarnel-calc" --report "$root/x.pdf" 10 0.7 1000 1500 2>&1) || status=$?
[ "$status" -eq 4 ] && grep -qF "$target/usr/libexec/quarnel/quarnel-report: it is not installed (on Debian, it is in the package quarnel-report)" <<<"$got" ||
  fail "--report without quarnel-report: status $status, '$got'"
echo "ok --report without quarnel-report names the program missing"
in_root -i "${deb[quarnel-report]}" "${deb[quarnel]}" >/dev/null || fail "dpkg -i quarnel quarnel-report failed"
in_root --audit "${packages[@]}" || fail "dpkg --audit in the throwaway root"
echo "ok installed: $(dpkg-query --admindir="$admin" -W -f='${Package} ${Version} ${db:Status-Status}, ' "${packages[@]}")"

echo "== quarnel-calc, installed"
got=$("$target/usr/bin/quarnel-calc" 10 0.7 1000 1500) || fail "quarnel-calc exited with $?"
[ "$got" = $'14.35 m/s\t51.67 km/h' ] || fail "quarnel-calc printed '$got'"
echo "ok $got"
# C.UTF-8 is on every machine; LANGUAGE then chooses the messages' language.
got=$(LC_ALL=C.UTF-8 LANGUAGE=es "$target/usr/bin/quarnel-calc" 10 2>&1) && fail "quarnel-calc 10 succeeded"
[ "$got" = $'quarnel-calc: se esperaban 4 datos, hay 1\nEscriba «quarnel-calc --help» para más información.' ] ||
  fail "quarnel-calc's usage error in Spanish was '$got'"
echo "ok in Spanish from the package's catalogue: ${got%%$'\n'*}"

echo "== quarnel-calc --report, from /usr/libexec/quarnel"
got=$("$target/usr/bin/quarnel-calc" --report "$root/informe.pdf" 10 0.7 1000 1500) ||
  fail "quarnel-calc --report exited with $?"
[ "$got" = "report written to $root/informe.pdf" ] || fail "quarnel-calc --report printed '$got'"
[ "$(head -c 5 "$root/informe.pdf")" = "%PDF-" ] || fail "the report is no PDF file"
pdftotext "$root/informe.pdf" - | grep -qF '51.67 km/h' || fail "the report lacks 51.67 km/h"
# The page embeds only the faces quarnel-report carries in itself, whatever
# fonts this machine has, and the package states their licence.
faces=$(pdffonts "$root/informe.pdf" | awk 'NR > 2 {print $1}' | sed 's/^[A-Z]\{6\}+//' | sort -u |
  tr '\n' ' ')
[ "$faces" = "QuarnelPageMono-Regular QuarnelPageSans-Bold QuarnelPageSans-Regular " ] ||
  [ "$faces" = "QuarnelPageSans-Bold QuarnelPageSans-Regular " ] ||
  fail "the page embeds other faces than its own: $faces"
echo "ok the page embeds only its own faces: $faces"
grep -q '^License: OFL-1.1$' "$target/usr/share/doc/quarnel-report/copyright" ||
  fail "quarnel-report's copyright does not state its faces' licence"
echo "ok quarnel-report's copyright states the faces' licence (OFL-1.1)"
grep -q 'lang="es"' "$target/usr/share/doc/quarnel/manual-de-quarnel.html" ||
  fail "the Spanish manual is not in /usr/share/doc/quarnel"
echo "ok the Spanish manual: /usr/share/doc/quarnel/manual-de-quarnel.html"
rm "$root/informe.pdf"

echo "== quarnel-calc --validate, installed: the programs as shipped, and a changed one"
for package in "${packages[@]}"; do
  (cd "$target/usr" && sha256sum --quiet -c "share/quarnel/sha256sums.d/$package") ||
    fail "share/quarnel/sha256sums.d/$package does not match the programs shipped"
done
got=$("$target/usr/bin/quarnel-calc" --validate) || fail "quarnel-calc --validate exited with $?: $got"
for program in bin/Quarnel bin/quarnel-calc libexec/quarnel/quarnel-report; do
  grep -qE $'^file\t'"$program"$'\t[0-9a-f]{64}\tas listed$' <<<"$got" || fail "$program not as listed: $got"
done
grep -q $'^installation\tok\t' <<<"$got" || fail "the installation check did not pass: $got"
tail -n 1 <<<"$got" | grep -qE '^[0-9]+ passed, 0 failed$' || fail "a case failed: $got"
echo "ok $(tail -n 1 <<<"$got"), $(grep -c $'^file\t.*\tas listed$' <<<"$got") files as listed"
cp -a "$target/usr/libexec/quarnel/quarnel-report" "$root/report.saved"
printf '\x5a' | dd of="$target/usr/libexec/quarnel/quarnel-report" bs=1 seek=4096 conv=notrunc status=none
status=0
got=$("$target/usr/bin/quarnel-calc" --validate) || status=$?
[ "$status" -eq 3 ] || fail "a changed byte: exit status $status, not 3"
grep -q $'^installation\tFAIL\tlibexec/quarnel/quarnel-report differs: ' <<<"$got" ||
  fail "a changed byte: quarnel-report not named: $got"
echo "ok a changed byte in libexec/quarnel/quarnel-report is named and fails"
cp -a "$root/report.saved" "$target/usr/libexec/quarnel/quarnel-report"

echo "== Quarnel, installed: first frame on the offscreen platform"
out=$(QT_QPA_PLATFORM=offscreen QUARNEL_EXIT_AFTER_FIRST_FRAME=1 timeout 30 "$target/usr/bin/Quarnel") ||
  fail "Quarnel exited with $? (124: no first frame within 30 s)"
grep -q '^first-frame-since-main-ms ' <<<"$out" || fail "Quarnel did not report its first frame"
echo "ok $(grep '^first-frame-since-main-ms' <<<"$out")"

echo "== what the running window loads, and the packages that hold it"
QT_QPA_PLATFORM=offscreen "$target/usr/bin/Quarnel" >/dev/null 2>&1 &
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
window_depends=$(depended quarnel)
window_recommends=$(dpkg-deb -f "${deb[quarnel]}" Recommends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
# Plugins, Qt's translations and the faces that the form names, which the
# program loads without linking them; the system's default sans-serif face
# comes with fontconfig itself. Qt's Spanish texts are a Recommends.
loaded=$(grep -E '/qt6/plugins/|/qt6/translations/|/wine/fonts/|/fonts/truetype/liberation2?/' <<<"$mapped")
for needed in 'qt6/plugins/platforms/libqoffscreen\.so' 'qt6/translations/qtbase_es\.qm' \
  'wine/fonts/tahoma\.ttf' 'fonts/truetype/liberation2?/LiberationSans'; do
  grep -qE "$needed" <<<"$loaded" || fail "Quarnel did not load $needed"
done
for file in $loaded; do
  owner=$(dpkg -S "$file" | cut -d: -f1)
  grep -qxF "$owner" <<<"$window_depends"$'\n'"$window_recommends" ||
    fail "$file comes from $owner, which the package neither depends on nor recommends"
  echo "ok $file ($owner)"
done
# And the other way round: each package depended on holds something that the
# program loads (dpkg knows the libraries by their paths without /usr).
owners=$( (for file in $mapped; do echo "$file" "${file#/usr}"; done | xargs dpkg -S 2>/dev/null || true) |
  cut -d: -f1 | sort -u)
# A clause with alternatives is met by any one of them.
IFS=',' read -ra clauses <<<"$(dpkg-deb -f "${deb[quarnel]}" Depends)"
for clause in "${clauses[@]}"; do
  names=$(tr '|' '\n' <<<"$clause" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g')
  grep -qxF -f <(echo "$names") <<<"$owners" || fail "the window loads nothing from ${clause# }"
done
echo "ok every package the window depends on holds a file that it loads"

echo "== removed again"
status=0
in_root -r quarnel-calc >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "dpkg removed quarnel-calc while quarnel-report depends on it"
echo "ok quarnel-calc is kept while quarnel-report needs it"
in_root --purge quarnel-report >/dev/null || fail "dpkg --purge quarnel-report failed"
got=$("$target/usr/bin/quarnel-calc" --validate) || fail "without quarnel-report: --validate exited with $?: $got"
grep -q $'^file\tlibexec/' <<<"$got" && fail "without quarnel-report its file is still listed: $got"
echo "ok without quarnel-report the rest validates"
in_root --purge quarnel quarnel-calc >/dev/null || fail "dpkg --purge failed"
left=$(find "$target" -path "$admin" -prune -o ! -type d -print)
[ -z "$left" ] || fail "files left after purging: $left"
left=$(find "$target/usr" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || fail "folders left after purging: $left"
[ -z "$(dpkg-query --admindir="$admin" -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -v not-installed)" ] ||
  fail "dpkg still knows a package"
echo "ok purged: no file or folder of the packages left"
echo "== upgraded from the one package of 2.0.0-1"
# A stand-in of the first package, which held every program under the name
# quarnel: its files, as it laid them out, with other bytes.
old=$root/old
mkdir -p "$old/DEBIAN" "$old/usr/bin" "$old/usr/share/quarnel" "$old/usr/share/locale/es/LC_MESSAGES"
for file in usr/bin/Quarnel usr/bin/quarnel-calc usr/bin/quarnel-report \
  usr/share/locale/es/LC_MESSAGES/quarnel-calc.mo usr/share/quarnel/sha256sums; do
  echo "the first package's $file" >"$old/$file"
done
printf '%s\n' 'Package: quarnel' 'Version: 2.0.0-1' "Architecture: $(dpkg --print-architecture)" \
  'Maintainer: Quarnel developers <quarnel@example.org>' 'Description: the first package' >"$old/DEBIAN/control"
dpkg-deb --root-owner-group -b "$old" "$root/quarnel_2.0.0-1.deb" >/dev/null
in_root -i "$root/quarnel_2.0.0-1.deb" >/dev/null || fail "the stand-in of 2.0.0-1 does not install"
# As apt unpacks: the first package is deconfigured while it is replaced.
in_root --auto-deconfigure -i "${deb[@]}" >/dev/null || fail "the packages do not install over 2.0.0-1"
for file in usr/bin/quarnel-report usr/share/quarnel/sha256sums; do
  [ ! -e "$target/$file" ] || fail "/$file of 2.0.0-1 is left after the upgrade"
done
(cd "$target/usr" && sha256sum --quiet -c share/quarnel/sha256sums.d/*) || fail "after the upgrade the programs are not those shipped"
"$target/usr/bin/quarnel-calc" --validate >/dev/null || fail "after the upgrade --validate fails"
in_root --audit "${packages[@]}" || fail "dpkg --audit after the upgrade"
echo "ok 2.0.0-1 replaced: $(dpkg-query --admindir="$admin" -W -f='${Package} ${Version}, ' "${packages[@]}")"
in_root --purge "${packages[@]}" >/dev/null || fail "dpkg --purge after the upgrade failed"
left=$(find "$target" -path "$admin" -prune -o ! -type d -print)
[ -z "$left" ] || fail "files left after purging the upgrade: $left"
echo "ok purged again"

echo "== linted, validated, installed, run, upgraded and removed in $target; this machine untouched"
