#!/usr/bin/env bash
# A folder signed as a customer signs it, with a certificate of its own: the
# packaging's last step (scripts/windows-seal-folder.sh) with
# QUARNEL_SIGN_COMMAND set to osslsigncode and a throwaway certificate made
# here by openssl. Every program and library then carries a signature that
# verifies against that certificate, the list of SHA-256 matches the signed
# files, and quarnel-calc.exe --validate passes on the folder under wine.
# The MSI package of that folder, signed by the same command, verifies too,
# and the copy it installs validates. And the reverse, which this order of
# steps avoids: a program signed after the list was made fails --validate,
# naming it.
# Usage: signed-folder-on-wine.sh PORTABLE-FOLDER
# Needs WINEPREFIX (a prefix of its own) and a display.
set -euo pipefail

portable=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/wine-env.sh"
work=$WINEPREFIX/drive_c/Firmado
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
validate() { # FOLDER -> output in $out, exit status in $status
  status=0
  out=$(cd "$1" && "$wine" ./quarnel-calc.exe --validate 2>&1 | tr -d '\r') || status=$?
}
programs() { # FOLDER: its .exe and .dll files, relative
  (cd "$1" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|^\./||' | sort)
}

# A code-signing certificate of nobody, valid for a day.
keys=$work/claves
mkdir -p "$keys"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Quarnel prueba de firma" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$keys/key.pem" -out "$keys/cert.pem" \
  2>/dev/null
echo "prueba" >"$keys/password"
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/cert.p12" \
  -passout file:"$keys/password"

echo "-- signed, then listed"
signed=$work/Quarnel
cp -a "$portable" "$signed"
rm "$signed/sha256sums"
export QUARNEL_SIGN_COMMAND="bash $root/scripts/windows-sign-osslsigncode.sh"
export QUARNEL_SIGN_PKCS12=$keys/cert.p12 QUARNEL_SIGN_PASSWORD_FILE=$keys/password
check "the folder is signed and listed" bash "$root/scripts/windows-seal-folder.sh" "$signed"
unset QUARNEL_SIGN_COMMAND
every_program_signed() {
  local file ok=0
  while read -r file; do
    if ! osslsigncode verify -in "$signed/$file" -CAfile "$keys/cert.pem" 2>&1 |
      grep -q '^Signature verification: ok'; then
      echo "  not signed: $file"
      ok=1
    fi
  done < <(programs "$signed")
  return "$ok"
}
check "every program and library verifies against the certificate ($(programs "$signed" | wc -l))" \
  every_program_signed
changed_by_signing() { # the signature is in the files: none is as it was
  local file
  while read -r file; do
    cmp -s "$portable/$file" "$signed/$file" && return 1
  done < <(programs "$signed")
  return 0
}
check "signing changed every program and library" changed_by_signing
check "the list matches the signed files" bash -c "cd '$signed' && sha256sum --quiet -c sha256sums"
validate "$signed"
check "quarnel-calc.exe --validate passes on the signed folder (status $status)" test "$status" -eq 0
check "its installation line says ok" grep -q $'^installation\tok' <<<"$out"
check "every case passes" grep -q '^[0-9]* passed, 0 failed$' <<<"$out"

echo "-- the MSI package of the signed folder, signed"
msi=$work/quarnel.msi
bash "$root/scripts/windows-msi.sh" "$signed" 2.0 "$msi"
bash "$root/scripts/windows-sign-osslsigncode.sh" "$msi"
check "the MSI package verifies against the certificate" \
  bash -c "osslsigncode verify -in '$msi' -CAfile '$keys/cert.pem' 2>&1 | grep -q '^Signature verification: ok'"
installed="$WINEPREFIX/drive_c/Program Files/Quarnel"
check "it installs (msiexec /i /qn)" "$wine" msiexec /i 'C:\Firmado\quarnel.msi' /qn
validate "$installed"
check "the installed copy validates (status $status)" test "$status" -eq 0
check "it is removed (msiexec /x /qn)" "$wine" msiexec /x 'C:\Firmado\quarnel.msi' /qn
check "nothing of it stays" test ! -e "$installed"

echo "-- listed, then signed"
late=$work/Tarde
cp -a "$portable" "$late"
bash "$root/scripts/windows-sign-osslsigncode.sh" "$late/Qt6Gui.dll"
validate "$late"
check "--validate fails (status $status)" test "$status" -eq 3
check "naming the signed file" grep -q $'^file\tQt6Gui.dll\t[0-9a-f]*\tdiffers$' <<<"$out"

[ "$failures" -eq 0 ]
