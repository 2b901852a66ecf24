# The Debian package "quarnel" (cpack -G DEB from the build folder): the
# program, quarnel-calc with its report program quarnel-report, the desktop
# entry, the hicolor icons and the AppStream metainfo, as installed by the
# install rules of app/, cli/ and report/, and the list of the programs'
# SHA-256 (share/quarnel/sha256sums).

if(WIN32)
  return()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/res/quarnel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quarnel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarnel developers")
set(CPACK_PACKAGE_CONTACT "Quarnel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "impact speed calculator for traffic-accident reconstruction")
set(CPACK_PACKAGE_DESCRIPTION "\
Quarnel computes the impact speed of a collision from the distance that both
vehicles travelled together afterwards, the friction coefficient of that path
and the weights of the two vehicles, in m/s and km/h, as large text and on an
animated speedometer dial. The window's texts are in Spanish. The package also
holds quarnel-calc, the same computation on the command line, which also
writes a one-page PDF report of it (quarnel-report draws the page).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The list of the programs' SHA-256 as shipped (after stripping), which
# quarnel-calc --validate checks the installation against.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageHashes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quarnel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The Qt, C++ and C libraries come from dpkg-shlibdeps; the Qt GUI library's
# package also holds the platform plugins (xcb, offscreen) and the compose
# input context that the program loads. What it reads at run time without
# linking it is listed by hand: the Tahoma and MS Sans Serif faces that the
# window asks for (fonts-wine), the metric-compatible face for Arial
# (fonts-liberation) and Qt's own Spanish texts (qt6-translations-l10n).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, qt6-translations-l10n")

include(CPack)
