#!/usr/bin/env bash
# Signs one Windows file (program, library, installer or MSI) in place with
# osslsigncode and the builder's code-signing certificate (Authenticode,
# SHA-256), for QUARNEL_SIGN_COMMAND:
#   QUARNEL_SIGN_COMMAND="bash scripts/windows-sign-osslsigncode.sh" \
#   QUARNEL_SIGN_PKCS12=/ruta/certificado.p12 \
#   QUARNEL_SIGN_PASSWORD_FILE=/ruta/clave.txt \
#   bash scripts/package-windows.sh
#   QUARNEL_SIGN_PKCS12          the certificate and its key (PKCS#12)
#   QUARNEL_SIGN_PASSWORD_FILE   a file holding its password (optional)
#   QUARNEL_SIGN_TIMESTAMP_URL   a time-stamping service (optional; without
#                                one a signature is valid only while the
#                                certificate is)
# Usage: windows-sign-osslsigncode.sh FILE
set -euo pipefail
file=$1
: "${QUARNEL_SIGN_PKCS12:?QUARNEL_SIGN_PKCS12 must name the certificate}"
args=(sign -pkcs12 "$QUARNEL_SIGN_PKCS12" -h sha256 -n Quarnel)
[ -z "${QUARNEL_SIGN_PASSWORD_FILE:-}" ] || args+=(-readpass "$QUARNEL_SIGN_PASSWORD_FILE")
[ -z "${QUARNEL_SIGN_TIMESTAMP_URL:-}" ] || args+=(-ts "$QUARNEL_SIGN_TIMESTAMP_URL")
signed=$(mktemp "$file.XXXXXX")
trap 'rm -f "$signed"' EXIT
rm -f "$signed" # osslsigncode writes a file of its own
osslsigncode "${args[@]}" -in "$file" -out "$signed" >/dev/null
chmod --reference="$file" "$signed"
mv "$signed" "$file"
