#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quarnel need.
# This is the one place that lists them; run.sh and test.sh both call it.
# With the argument "windows" it adds those of the Windows cross build and its
# tests under wine.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the case file's JSON (header-only, also used by the Windows build)
  nlohmann-json3-dev
  # quarnel-calc's options are read by CLI11 (header-only, also used by the
  # Windows build)
  libcli11-dev
  # Boost.Math (header-only): the incomplete beta function, the normal and
  # Student quantiles of --uncertainty; the Windows cross build reads the same
  # headers
  libboost-math-dev
  clang libclang-rt-dev
  # fonts the form asks for (metric-compatible stand-ins) and Qt's own
  # Spanish texts (the edit boxes' context menu)
  fonts-liberation fonts-wine fonts-dejavu-core qt6-translations-l10n
  # the report's own faces (Arimo, Cousine), built into quarnel-report
  fonts-croscore
  # end-to-end tests and screenshots
  xvfb xauth xdotool imagemagick x11-utils
  # the workbench's end-to-end test reads its result from the clipboard; its
  # desktop entry and MIME type are checked
  xclip desktop-file-utils shared-mime-info libxml2-utils
  # a D-Bus session with the accessibility bus, for the test of what the dial
  # announces to assistive technology
  dbus-daemon dbus-bin at-spi2-core
  # icon generation and packaging
  librsvg2-bin icoutils appstream dpkg-dev file
  # the Debian packages' checks: lintian, the desktop entry's validator, man
  lintian desktop-file-utils man-db
  # locale definitions for the regional-separator and Spanish-message tests
  locales
  # msgfmt: the Spanish message catalogue of quarnel-calc, built from po/es.po
  gettext
  # measurements
  valgrind hyperfine
  # reading the PDF report back in its tests (pdftotext, pdffonts, pdftoppm;
  # zlib to read its compressed streams)
  poppler-utils zlib1g-dev
  # the generator of --validate's known answers (exact rational arithmetic),
  # which a test runs again
  python3
  # the Spanish user manual rendered into HTML
  python3-markdown
)
if [ "${1:-}" = "windows" ]; then
  packages+=(
    # cross compiler, resources, and unpacking Qt's source
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 dpkg-dev
    # packages: the portable zip, the installer and the MSI package (wixl;
    # msitools' msiinfo reads one back in its test)
    zip unzip nsis wixl msitools
    # signing the programs (and a throwaway certificate for its test)
    osslsigncode openssl
    # tests: wine, and OCR to read the results back from the screen
    wine64 tesseract-ocr tesseract-ocr-eng
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
