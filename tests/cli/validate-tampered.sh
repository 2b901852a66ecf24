#!/usr/bin/env bash
# A quarnel-calc whose model constant was changed (19.62 -> 19.72 in every
# place the binary holds it) must not be declared validated, neither by its
# text nor by its page, whatever its list of hashes says: with the program's
# line taken out of the list, and with a list made again from the changed
# files (which no hash check can see: the cases must).
# Usage: validate-tampered.sh QUARNEL-CALC QUARNEL-REPORT
set -euo pipefail
calc=$1
report=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

usr=$work/usr
mkdir -p "$usr/bin" "$usr/share/quarnel/sha256sums.d"
cp "$calc" "$usr/bin/quarnel-calc"
cp "$report" "$usr/bin/quarnel-report"
python3 - "$usr/bin/quarnel-calc" <<'PY'
import struct, sys
path = sys.argv[1]
data = open(path, 'rb').read()
before, after = struct.pack('<d', 19.62), struct.pack('<d', 19.72)
assert data.count(before) > 0, 'the constant is not in the program'
open(path, 'wb').write(data.replace(before, after))
PY
tampered=$usr/bin/quarnel-calc

check "the change took: 10 0.7 1000 1500 gives other digits" \
  test "$("$tampered" 10 0.7 1000 1500)" = "$(printf '14.39 m/s\t51.8 km/h')"

statement() { # LIST-MADE-HOW -> status, text and page text
  status=0
  out=$("$tampered" --validate) || status=$?
  page_status=0
  "$tampered" --validate --report "$work/v.pdf" >/dev/null 2>&1 || page_status=$?
  page=$(pdftotext -layout "$work/v.pdf" - 2>/dev/null || true)
  rm -f "$work/v.pdf"
}

for how in "own line taken out" "list made again"; do
  if [ "$how" = "own line taken out" ]; then
    (cd "$usr" && sha256sum bin/quarnel-report >share/quarnel/sha256sums.d/quarnel)
  else
    (cd "$usr" && sha256sum bin/quarnel-calc bin/quarnel-report >share/quarnel/sha256sums.d/quarnel)
  fi
  statement
  check "$how: --validate fails" test "$status" -ne 0
  check "$how: its cases fail" grep -qE '^[0-9]+ passed, [1-9][0-9]* failed$' <<<"$out"
  check "$how: the page's program fails too" test "$page_status" -ne 0
  check "$how: the page is written" grep -q 'Declaración de validación' <<<"$page"
  check "$how: the page does not say VALIDADO" bash -c '! grep -q "Resultado: VALIDADO" <<<"$1"' _ "$page"
  failed=$(grep -oE '^[0-9]+ passed, [0-9]+ failed$' <<<"$out" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
  check "$how: the page counts the same failures" grep -q "$failed fallidos" <<<"$page"
done
check "with the list made again, the installation passes (only the cases can tell)" \
  grep -q "$(printf '^installation\tok\t')" <<<"$out"

[ "$failures" -eq 0 ]
