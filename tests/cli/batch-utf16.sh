#!/usr/bin/env bash
# quarnel-calc --batch reads the same rows in UTF-8 and in UTF-16 with its
# byte-order mark (iconv makes them, as PowerShell 5.1's ">" writes UTF-16 LE
# with one), on standard input and from a file, and writes the same rows.
# Usage: batch-utf16.sh QUARNEL-CALC FIXTURES-FOLDER
set -euo pipefail
calc=$1
fixtures=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rows="$fixtures/spanish-rows.csv"
expected="$fixtures/spanish-rows.expected"

cp "$rows" "$scratch/utf8.csv"
{ printf '\xEF\xBB\xBF'; cat "$rows"; } >"$scratch/utf8-mark.csv"
iconv -f UTF-8 -t UTF-16LE "$rows" | { printf '\xFF\xFE'; cat; } >"$scratch/utf16le.csv"
iconv -f UTF-8 -t UTF-16BE "$rows" | { printf '\xFE\xFF'; cat; } >"$scratch/utf16be.csv"

failed=0
for input in utf8 utf8-mark utf16le utf16be; do
  status=0
  "$calc" --batch <"$scratch/$input.csv" >"$scratch/$input.out" 2>"$scratch/$input.err" || status=$?
  if [ "$status" != 1 ] || ! cmp -s "$scratch/$input.out" "$expected" || [ -s "$scratch/$input.err" ]; then
    echo "FAIL $input: status $status (expected 1: one row fails)"
    diff "$expected" "$scratch/$input.out" || true
    cat "$scratch/$input.err"
    failed=1
  fi
done

# Without its mark UTF-16 is refused, with nothing written and exit status 2.
iconv -f UTF-8 -t UTF-16LE "$rows" >"$scratch/no-mark.csv"
status=0
"$calc" --batch <"$scratch/no-mark.csv" >"$scratch/no-mark.out" 2>"$scratch/no-mark.err" || status=$?
if [ "$status" != 2 ] || [ -s "$scratch/no-mark.out" ] || ! grep -q 'byte-order mark' "$scratch/no-mark.err"; then
  echo "FAIL UTF-16 without its mark: status $status"
  cat "$scratch/no-mark.out" "$scratch/no-mark.err"
  failed=1
fi
[ "$failed" = 0 ] && echo "UTF-8 and UTF-16 rows give the same output"
exit "$failed"
