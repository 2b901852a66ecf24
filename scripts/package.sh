#!/usr/bin/env bash
# Builds the Debian packages of Quarnel in build/package with the
# distribution's flags (dpkg-buildflags: its optimisation level, the stack
# protector, _FORTIFY_SOURCE, RELRO and BIND_NOW) and prints their paths, one a
# line: quarnel-calc, quarnel and quarnel-report. With CI=true warnings are
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

werror=OFF
if [ "${CI:-}" = "true" ] || [ "${QUARNEL_WERROR:-}" = "ON" ]; then
  werror=ON
fi
build=build/package

# The flags a Debian package is built with; hardening=+all adds BIND_NOW.
# CMake reads no CPPFLAGS, so _FORTIFY_SOURCE goes with the compiler's flags.
# The build type None adds nothing of its own (the optimisation is -O2 from
# here); the project's -ffp-contract=off and -fno-fast-math come after them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS" CFLAGS="$CPPFLAGS $CFLAGS"

# The preset "package": build/package, build type None, no tests. CMake reads
# the flags from the environment when it first configures a folder: a fresh one.
rm -rf "$build"
cmake --preset package -DQUARNEL_WERROR="$werror" >&2
cmake --build "$build" -j "${QUARNEL_JOBS:-$(nproc)}" >&2
out=$(cd "$build" && pwd)
rm -f "$out"/*.deb
(cd "$build" && cpack -G DEB -B "$out" >&2)

for package in quarnel-calc quarnel quarnel-report; do
  realpath "$out/${package}_"*.deb
done
