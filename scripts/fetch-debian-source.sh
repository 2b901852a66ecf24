#!/usr/bin/env bash
# Downloads a Debian source package without touching the machine's apt
# configuration: the deb-src entries (made from the machine's own deb entries,
# in deb822 .sources files or one-line .list files) and the package lists they
# bring live in a throwaway folder and are gone afterwards.
#   fetch-debian-source.sh PACKAGE[=VERSION] DEST
set -euo pipefail
package=$1
dest=$2
etc=${QUARNEL_APT_ETC:-/etc/apt} # another folder only to try the conversion
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# One-line entries: every "deb" line becomes a "deb-src" line.
for list in "$etc"/sources.list "$etc"/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$list"
done >"$apt_dir/sources.list.d/deb-src.list"
# deb822 stanzas: the same stanza with Types: deb-src.
for sources in "$etc"/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
done

options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
  -o APT::Sandbox::User=root
)
[ "$(id -u)" -eq 0 ] || options=(${options[@]/APT::Sandbox::User=root/APT::Sandbox::User=$(id -un)})
apt-get "${options[@]}" update -qq
mkdir -p "$dest"
(cd "$dest" && apt-get "${options[@]}" source --download-only -qq "$package")
