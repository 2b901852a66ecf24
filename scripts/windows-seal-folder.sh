#!/usr/bin/env bash
# The last step of the Windows folder before it is packed: signs every program
# and library in it with the builder's own command, if one is given, and then
# lists the SHA-256 of every file in FOLDER/sha256sums, which
# quarnel-calc.exe --validate checks. In this order, so that the list names
# the files as they ship: a signature added after the list was made would
# change the file it names.
#   QUARNEL_SIGN_COMMAND  a shell command that signs, in place, the file whose
#                         path is added to it as its last argument, e.g.
#                         "bash scripts/windows-sign-osslsigncode.sh"
# Usage: windows-seal-folder.sh FOLDER
set -euo pipefail
folder=$1

if [ -n "${QUARNEL_SIGN_COMMAND:-}" ]; then
  find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | LC_ALL=C sort -z |
    while IFS= read -r -d '' file; do
      before=$(sha256sum <"$file")
      sh -c "$QUARNEL_SIGN_COMMAND \"\$1\"" quarnel-sign "$file" ||
        { echo "signing failed: $file" >&2; exit 1; }
      [ "$(sha256sum <"$file")" != "$before" ] ||
        { echo "the signing command left $file unchanged" >&2; exit 1; }
    done
fi

(cd "$folder" && find . -type f ! -name sha256sums | sed 's|^\./||' | LC_ALL=C sort |
  xargs -d '\n' sha256sum >sha256sums)
