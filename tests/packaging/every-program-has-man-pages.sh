#!/usr/bin/env bash
# Every program that the install rules put on the PATH (bin/) has its man
# page in English and in Spanish installed beside it, compressed as Debian
# ships them; quarnel-report, which only quarnel-calc starts, is not on the
# PATH.
# Usage: every-program-has-man-pages.sh BUILD-FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
failures=0
programs=$(find "$prefix/bin" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
[ -n "$programs" ] || { echo "FAIL nothing installed in bin/"; exit 1; }
for program in $programs; do
  for page in share/man/man1/$program.1.gz share/man/es/man1/$program.1.gz; do
    if gzip -t "$prefix/$page" 2>/dev/null; then echo "ok   $program: $page"; else
      echo "FAIL $program: no $page"
      failures=$((failures + 1))
    fi
  done
done
if grep -qx quarnel-report <<<"$programs"; then
  echo "FAIL quarnel-report is on the PATH"
  failures=$((failures + 1))
fi
[ -x "$prefix/libexec/quarnel/quarnel-report" ] || [ ! -e "$build/cli/quarnel-report" ] || {
  echo "FAIL quarnel-report is not installed in libexec/quarnel/"
  failures=$((failures + 1))
}
[ "$failures" -eq 0 ]
