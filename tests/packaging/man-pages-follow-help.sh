#!/usr/bin/env bash
# quarnel-calc's man pages, English and Spanish, document each option that
# its --help names in that language, and no other: an option added to the
# program (and so to --help) fails here until both pages have an item for it.
# Each page also renders without a warning from groff or man.
# Usage: man-pages-follow-help.sh QUARNEL-CALC MAN-FOLDER
set -euo pipefail
calc=$1
pages=$2
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The options a text names: every --word in it.
options_in_help() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
# The options a page documents: the --word of each item's tag line (the line
# after .TP), written \-\- in the page's source.
options_in_page() {
  awk 'tag {print; tag = 0} /^\.TP/ {tag = 1}' "$1" | sed 's/\\-/-/g' |
    grep -oE -- '--[a-z][a-z-]*' | sort -u
}

for language in en es; do
  if [ "$language" = en ]; then
    page=$pages/quarnel-calc.1
    help=$(LC_ALL=C.UTF-8 LANGUAGE= "$calc" --help)
  else
    page=$pages/es/quarnel-calc.1
    help=$(LC_ALL=C.UTF-8 LANGUAGE=es "$calc" --help)
  fi
  grep -q '^Uso: ' <<<"$help" || [ "$language" = en ] || fail "es: --help is not in Spanish"
  in_help=$(options_in_help <<<"$help")
  in_page=$(options_in_page "$page")
  [ "$(wc -l <<<"$in_help")" -ge 10 ] || fail "$language: --help names only: $in_help"
  missing=$(comm -23 <(echo "$in_help") <(echo "$in_page"))
  extra=$(comm -13 <(echo "$in_help") <(echo "$in_page"))
  [ -z "$missing" ] || fail "$language: $page has no item for:" $missing
  [ -z "$extra" ] || fail "$language: $page documents what --help does not name:" $extra
  [ -n "$missing$extra" ] || echo "ok   $language: $(wc -l <<<"$in_help") options in --help and in ${page#"$pages"/}"
done

for page in "$pages"/*.1 "$pages"/es/*.1; do
  warnings=$( (groff -man -ww -z -Tutf8 -k "$page" 2>&1) ||
    true)
  for width in 60 80 120; do
    warnings+=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null || true)
  done
  if [ -n "$warnings" ]; then fail "${page#"$pages"/}: $warnings"; else echo "ok   ${page#"$pages"/} renders without a warning"; fi
done
[ "$failures" -eq 0 ]
