#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# ordinary build, then the AddressSanitizer + UndefinedBehaviorSanitizer build,
# the fuzz targets and the Debian packages (built with Debian's flags).
# With CI=true (or QUARNEL_WERROR=ON) warnings are errors. With
# QUARNEL_WINDOWS=ON it also cross-builds the Windows programs, their zip and
# installer, and tests them under wine (scripts/test-windows.sh). The first such
# run builds Qt for Windows (about half an hour on two cores); it starts at once
# in the background, at low priority, so that it overlaps the Linux phases.
# Ends with the time each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
qt_pid=""
finish() {
  local status=$?
  set +e # the report must come whatever fails here
  # A failing Linux phase ends the run: the background Qt build with it.
  [ -z "$qt_pid" ] || kill -- -"$qt_pid" 2>/dev/null
  phases_report "$status"
  exit "$status"
}
trap finish EXIT

windows=${QUARNEL_WINDOWS:-OFF}
preset=default
if [ "${CI:-}" = "true" ] || [ "${QUARNEL_WERROR:-}" = "ON" ]; then
  preset=ci
fi
jobs=$(nproc)

if [ "$windows" = "ON" ]; then
  phase "install packages (with the Windows cross tools)" bash scripts/install-deps.sh windows
  mkdir -p build
  qt_log=build/qt-mingw.log
  # build-qt-mingw.sh returns at once when its cache is current; package-windows.sh
  # calls it again later and waits for this run through its lock.
  # In a process group of its own, so that it can be ended as a whole.
  setsid nice -n 10 bash scripts/build-qt-mingw.sh >"$qt_log" 2>&1 &
  qt_pid=$!
else
  phase "install packages" bash scripts/install-deps.sh
fi

build_and_test() { # preset
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
phase "build and tests ($preset)" build_and_test "$preset"

asan() {
  cmake --preset asan -DQUARNEL_WERROR="$([ "$preset" = ci ] && echo ON || echo OFF)" >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}
phase "build and tests (asan)" asan

phase "fuzzing (${FUZZ_SECONDS:-60} s a target)" bash scripts/fuzz.sh

# The packages are built apart, with the distribution's flags (dpkg-buildflags).
package() {
  bash scripts/package.sh
  bash scripts/package-smoke.sh
}
phase "Debian packages and their smoke test" package

if [ "$windows" = "ON" ]; then
  # The background build is this shell's child: waited for here, not in a phase.
  echo "== Qt for Windows (the rest of the background build)"
  qt_wait_started=$(date +%s)
  qt_status=0
  wait "$qt_pid" || qt_status=$?
  qt_pid=""
  phase_since "Qt for Windows (waiting for the background build)" "$qt_wait_started"
  if [ "$qt_status" -ne 0 ]; then
    tail -n 40 "$qt_log" >&2
    echo "building Qt for Windows failed (whole log: $qt_log)" >&2
    exit 1
  fi
  tail -n 2 "$qt_log"
  phase "Windows build, packages and tests under wine" bash scripts/test-windows.sh
fi
