#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# ordinary build, then the AddressSanitizer + UndefinedBehaviorSanitizer build.
# With CI=true (or QUARNEL_WERROR=ON) warnings are errors. With
# QUARNEL_WINDOWS=ON it also cross-builds the Windows programs, their zip and
# installer, and tests them under wine (scripts/test-windows.sh; the first run
# builds Qt for Windows, about half an hour on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

preset=default
if [ "${CI:-}" = "true" ] || [ "${QUARNEL_WERROR:-}" = "ON" ]; then
  preset=ci
fi

jobs=$(nproc)

echo "== build ($preset)"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
echo "== tests ($preset)"
ctest --preset "$preset" -j "$jobs"

echo "== build (asan)"
cmake --preset asan -DQUARNEL_WERROR="$([ "$preset" = ci ] && echo ON || echo OFF)"
cmake --build --preset asan -j "$jobs"
echo "== tests (asan)"
ctest --preset asan -j "$jobs"

echo "== fuzzing (${FUZZ_SECONDS:-60} s a target)"
bash scripts/fuzz.sh

echo "== Debian package and its smoke test"
bash scripts/package.sh
bash scripts/package-smoke.sh

if [ "${QUARNEL_WINDOWS:-OFF}" = "ON" ]; then
  echo "== Windows build, packages and tests under wine"
  bash scripts/test-windows.sh
fi
