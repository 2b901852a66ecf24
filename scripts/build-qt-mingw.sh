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
prefix=$(bash scripts/windows-qt-prefix.sh)
gtest_prefix="$cache/googletest-mingw64"
stamp="$prefix/.built-from"

# Only what Quarnel uses: Core, Gui (with the PDF writer), Widgets and Test,
# the windows platform plugin and the Vista style. Tablet support needs the
# wintab header that the +dfsg source lacks; with OpenGL off, dynamic GL must
# be off too. The Direct2D feature stays: in 6.4 the DirectWrite font code of
# Gui is built only with it, while the windows plugin uses it regardless (a
# link error). The bundled third-party libraries, since there are no MinGW
# builds of the system ones.
qt_features=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_libpng=OFF
)
# Widgets that Quarnel never shows: the graphics view, dock widgets, the MDI
# area, the file, font, colour, progress and error dialogs, the wizard, the
# calendar and date-time edits, the item widgets, the Fusion style and style
# sheets. Off, they are not compiled at all. What the form, the message box and
# the report use stays, and what the Vista style plugin needs whatever the
# features (Qt 6.4 includes or uses them unguarded there): the item views with
# the tree view, the combo box and the input dialog; main windows and tool bars
# (compat/removed_api.cpp).
qt_features+=(
  -DFEATURE_graphicsview=OFF -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_toolbox=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_style_fusion=OFF -DFEATURE_style_stylesheet=OFF
)
# Platform plugins that never ship: the Direct2D one (a second copy of the
# windows plugin, a sixth of the whole build), minimal and offscreen. Their
# folders are left out of the source's plugin list, so that neither the build
# nor the install knows them.
unshipped_platforms=(direct2d minimal offscreen)
# The stamp names the source version, the feature set and the plugins left
# out: changing any of them rebuilds.
built_from="qt6-base $qt_version $(printf '%s\n' "${qt_features[@]}" "${unshipped_platforms[@]}" | sha256sum | cut -c1-12)"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
log() { echo "== $*" >&2; }

# One build at a time: a second caller (scripts/test.sh starts one in the
# background, scripts/package-windows.sh asks again) waits here and then finds
# the cache current. Rights are asked for only when the cache folder cannot be
# made or written as the user (a run without a terminal cannot answer sudo).
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  $sudo mkdir -p "$cache"
  $sudo chown "$(id -u):$(id -g)" "$cache"
fi
exec 9>"$cache/.build.lock"
flock 9

# Earlier versions of this script left a deb-src entry of their own in the
# machine's apt sources; sources are now fetched without one.
stale_source=/etc/apt/sources.list.d/quarnel-deb-src.sources
if [ -f "$stale_source" ]; then
  log "removing $stale_source, left by an earlier version of this script"
  $sudo rm -f "$stale_source"
  $sudo apt-get update -qq
fi

if [ "$(cat "$stamp" 2>/dev/null)" != "$built_from" ]; then
  started=$(date +%s)
  work="$cache/src"
  mkdir -p "$work"
  srcdir="$work/qtbase-$qt_version"
  if [ ! -f "$srcdir/CMakeLists.txt" ]; then
    log "fetching Debian's qt6-base $qt_version source"
    rm -rf "${work:?}"/* && mkdir -p "$work/dl"
    bash scripts/fetch-debian-source.sh "qt6-base=$qt_version" "$work/dl" >&2
    dsc=$(ls "$work"/dl/qt6-base_*.dsc)
    dpkg-source --no-check -x "$dsc" "$srcdir" >&2
  fi
  for platform in "${unshipped_platforms[@]}"; do
    sed -i "/add_subdirectory($platform)/d" "$srcdir/src/plugins/platforms/CMakeLists.txt"
  done
  # Two private headers of the styles use QHash without including it, and
  # with these features off nothing else brings it in.
  for header in src/widgets/styles/qcommonstyle_p.h src/widgets/styles/qpixmapstyle_p_p.h; do
    grep -q '^#include <QtCore/qhash.h>' "$srcdir/$header" ||
      sed -i '0,/^#include/s//#include <QtCore\/qhash.h>\n#include/' "$srcdir/$header"
  done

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
    "${qt_features[@]}" >&2

  log "building Qt ($(nproc) jobs)"
  cmake --build "$build" -j "$(nproc)" >&2
  rm -rf "$prefix"
  cmake --install "$build" >&2
  echo "$built_from" >"$stamp"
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
