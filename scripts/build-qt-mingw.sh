#!/usr/bin/env bash
# Builds Qt (Core, Gui, Widgets, Test) and GoogleTest for 64-bit Windows with
# Debian's MinGW-w64, from Debian's own qt6-base source of the same version as
# the host's moc, uic and rcc, which serve as the host tools.
#
# The result is cached outside the checkout, keyed by that version, so later
# runs on the same machine reuse it:
#   QUARNEL_WIN_CACHE   (default /var/cache/quarnel)
# Prints the Qt prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh windows >&2

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
cache=${QUARNEL_WIN_CACHE:-/var/cache/quarnel}
prefix="$cache/qt-$qt_upstream-mingw64"
gtest_prefix="$cache/googletest-mingw64"
stamp="$prefix/.built-from"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
log() { echo "== $*" >&2; }

if [ "$(cat "$stamp" 2>/dev/null)" != "qt6-base $qt_version" ]; then
  started=$(date +%s)
  # apt-get source needs a deb-src entry for the suite the binaries come from.
  # A file of our own beside the machine's sources: the same entries, for source.
  if ! apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; then
    log "adding a deb-src entry for Debian's sources"
    src=/etc/apt/sources.list.d/quarnel-deb-src.sources
    sed -n '/^Types:/,$p' /etc/apt/sources.list.d/debian.sources |
      sed 's/^Types:.*/Types: deb-src/' | $sudo tee "$src" >/dev/null
    $sudo apt-get update -qq
  fi

  work="$cache/src"
  $sudo mkdir -p "$work"
  $sudo chown "$(id -u):$(id -g)" "$cache" "$work"
  srcdir="$work/qtbase-$qt_version"
  if [ ! -f "$srcdir/CMakeLists.txt" ]; then
    log "fetching Debian's qt6-base $qt_version source"
    rm -rf "$work"/* && mkdir -p "$work/dl"
    (cd "$work/dl" && apt-get source --download-only -qq "qt6-base=$qt_version")
    dsc=$(ls "$work"/dl/qt6-base_*.dsc)
    # Unpack without Debian's patches applied in place of the upstream tree.
    dpkg-source --no-check -x "$dsc" "$srcdir" >&2
  fi

  log "configuring Qt $qt_upstream for x86_64-w64-mingw32"
  build="$work/build"
  rm -rf "$build"
  host=/usr/lib/x86_64-linux-gnu/cmake
  cmake -S "$srcdir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR="$host/Qt6HostInfo" -DQt6CoreTools_DIR="$host/Qt6CoreTools" \
    -DQt6GuiTools_DIR="$host/Qt6GuiTools" -DQt6WidgetsTools_DIR="$host/Qt6WidgetsTools" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_dynamicgl=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_libpng=OFF >&2

  log "building Qt ($(nproc) jobs)"
  cmake --build "$build" -j "$(nproc)" >&2
  rm -rf "$prefix"
  cmake --install "$build" >&2
  echo "qt6-base $qt_version" >"$stamp"
  rm -rf "$build"
  log "Qt for MinGW built in $(($(date +%s) - started)) s"
fi

if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  log "building GoogleTest for x86_64-w64-mingw32"
  gbuild=$(mktemp -d)
  cmake -S /usr/src/googletest -B "$gbuild" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -Dgtest_disable_pthreads=OFF >&2
  cmake --build "$gbuild" -j "$(nproc)" >&2
  cmake --install "$gbuild" >&2
  rm -rf "$gbuild"
fi

echo "$prefix"
