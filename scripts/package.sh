#!/usr/bin/env bash
# Builds the Debian package of Quarnel in build/package (Release; with CI=true
# warnings are errors) and prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

werror=OFF
if [ "${CI:-}" = "true" ] || [ "${QUARNEL_WERROR:-}" = "ON" ]; then
  werror=ON
fi
build=build/package

# The metainfo must pass the AppStream validator without errors; warnings are
# shown but do not stop the build.
validation=$(appstreamcli validate --no-net res/quarnel.metainfo.xml 2>&1 || true)
echo "$validation" >&2
if grep -q '^E:' <<<"$validation"; then
  echo "res/quarnel.metainfo.xml: AppStream errors" >&2
  exit 1
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARNEL_WERROR="$werror" \
  -DQUARNEL_BUILD_TESTS=OFF -DQUARNEL_BUILD_BENCH=OFF >&2
cmake --build "$build" -j "$(nproc)" >&2
rm -f "$build"/quarnel_*.deb
(cd "$build" && cpack -G DEB >&2)

deb=$(ls "$build"/quarnel_*.deb)
echo "$(realpath "$deb")"
