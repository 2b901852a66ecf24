#!/usr/bin/env bash
# Builds the Debian package of Quarnel in build/package (Release; with CI=true
# warnings are errors) and prints the path of the .deb.
# QUARNEL_PACKAGE_FROM=DIR packages an existing build instead (scripts/test.sh
# packages the build whose tests just ran); the .deb still lands in build/package.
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

from=${QUARNEL_PACKAGE_FROM:-}
if [ -z "$from" ]; then
  from=$build
  cmake -S . -B "$from" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARNEL_WERROR="$werror" \
    -DQUARNEL_BUILD_TESTS=OFF -DQUARNEL_BUILD_BENCH=OFF >&2
fi
cmake --build "$from" -j "$(nproc)" >&2
mkdir -p "$build"
out=$(cd "$build" && pwd)
rm -f "$out"/quarnel_*.deb
(cd "$from" && cpack -G DEB -B "$out" >&2)

deb=$(ls "$build"/quarnel_*.deb)
echo "$(realpath "$deb")"
