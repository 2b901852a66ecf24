#!/usr/bin/env bash
# The workbench's desktop files: the entry and the AppStream metadata pass
# their validators, and a MIME database built from the package's XML gives
# *.quarnel the type application/x-quarnel-case that the entry opens.
# Usage: desktop-files.sh SOURCE/informe
# Exit code 77 (skipped) when a validator is not installed.
set -euo pipefail
folder=$1
for tool in desktop-file-validate update-mime-database xmllint; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
check "the desktop entry is valid" desktop-file-validate "$folder/desktop/org.example.Quarnel.Informe.desktop"
check "it opens case files" grep -qx 'MimeType=application/x-quarnel-case;' \
  "$folder/desktop/org.example.Quarnel.Informe.desktop"
check "it takes the file as its argument" grep -qx 'Exec=quarnel-informe %f' \
  "$folder/desktop/org.example.Quarnel.Informe.desktop"
check "the MIME type is well-formed XML" xmllint --noout "$folder/desktop/quarnel-case.xml"
mkdir -p "$work/mime/packages"
cp "$folder/desktop/quarnel-case.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1
check "*.quarnel is application/x-quarnel-case" \
  grep -q '^50:application/x-quarnel-case:\*\.quarnel$' "$work/mime/globs2"
check "the metainfo is well-formed XML" xmllint --noout "$folder/desktop/org.example.Quarnel.Informe.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  # The id without reverse-DNS form is the window's choice too (a warning).
  check "the metainfo has no error" bash -c \
    "! appstreamcli validate --no-net '$folder/desktop/org.example.Quarnel.Informe.metainfo.xml' | grep -q '^E:'"
fi
if command -v man >/dev/null; then
  for page in "$folder/../docs/man/quarnel-informe.1" "$folder/../docs/man/es/quarnel-informe.1"; do
    check "$page renders without warnings" bash -c \
      "[ -z \"\$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 '$page' 2>&1 >/dev/null)\" ]"
  done
fi
[ "$failures" -eq 0 ]
