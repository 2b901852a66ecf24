# The Debian packages (cpack -G DEB from the build folder; scripts/package.sh
# builds them with the distribution's flags). One component a package:
#   quarnel-calc    (calc)    the command line, its Spanish messages, its man
#                             pages: the C library and the C++ run-time only
#   quarnel         (window)  the window, its desktop entry, icons, man pages
#   quarnel-report  (report)  the PDF pages of quarnel-calc --report, in
#                             libexec/quarnel/: started by quarnel-calc alone
# Each package also holds its copyright, its changelog and the SHA-256 of its
# programs in share/quarnel/sha256sums.d/<package>, which quarnel-calc
# --validate checks (cmake/PackageHashes.cmake writes them once stripped).

if(WIN32)
  return()
endif()

set(QUARNEL_MAINTAINER "Quarnel developers <quarnel@example.org>")
# The first package (2.0.0-1) held all three programs under the name quarnel;
# the packages that took its files over replace it.
set(QUARNEL_DEBIAN_REVISION 2)
set(before_split "quarnel (<< 2.0.0-2)")
set(package_version ${PROJECT_VERSION}-${QUARNEL_DEBIAN_REVISION})

# Man pages and the changelog, compressed as Debian ships them (gzip -n: no
# name or time stamp, the same bytes on every build).
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(compressed "")
function(quarnel_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${output} PARENT_SCOPE)
endfunction()
quarnel_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${packaging_out}/changelog.Debian.gz)
set(man_pages quarnel-calc)
if(QUARNEL_BUILD_GUI)
  list(APPEND man_pages Quarnel quarnel-informe)
endif()
foreach(page IN LISTS man_pages)
  quarnel_gzip(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${packaging_out}/${page}.1.gz)
  quarnel_gzip(${PROJECT_SOURCE_DIR}/docs/man/es/${page}.1 ${packaging_out}/${page}.es.1.gz)
endforeach()
add_custom_target(quarnel_packaging_files ALL DEPENDS ${compressed})

set(components calc)
set(package_of_calc quarnel-calc)
set(package_of_window quarnel)
set(package_of_report quarnel-report)
if(QUARNEL_BUILD_GUI)
  list(APPEND components window report)
endif()
# The copyright file, with the licence of the faces quarnel-report carries
# taken from the package they are copied from, word for word.
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/copyright copyright_text)
if(QUARNEL_BUILD_GUI)
  set(faces_copyright /usr/share/doc/fonts-croscore/copyright)
  file(READ ${faces_copyright} faces_text)
  string(REGEX MATCH "License: OFL-1\\.1\n( [^\n]*\n)+" ofl_text "${faces_text}")
  if(NOT ofl_text)
    message(FATAL_ERROR "${faces_copyright} holds no OFL-1.1 licence text")
  endif()
  string(APPEND copyright_text "
Files: res/fonts/*
Copyright: 2010-2020, Google Inc.
License: OFL-1.1
Comment: Arimo (regular and bold) and Cousine, from Debian's fonts-croscore,
 copied into /usr/libexec/quarnel/quarnel-report when it is built and renamed
 there Quarnel Page Sans and Quarnel Page Mono (a renamed font is a Modified
 Version under the licence, which it allows); the pages embed subsets of them.

${ofl_text}")
endif()
file(WRITE ${packaging_out}/copyright "${copyright_text}")
foreach(component IN LISTS components)
  set(package ${package_of_${component}})
  install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  # Lintian's overrides, each with its reason, for the packages that have any.
  set(overrides ${PROJECT_SOURCE_DIR}/packaging/debian/${package}.lintian-overrides)
  if(EXISTS ${overrides})
    install(FILES ${overrides} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${package} COMPONENT ${component})
  endif()
endforeach()
install(FILES ${packaging_out}/quarnel-calc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT calc)
install(FILES ${packaging_out}/quarnel-calc.es.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1
        RENAME quarnel-calc.1.gz COMPONENT calc)
install(FILES ${PROJECT_SOURCE_DIR}/res/org.example.Quarnel.Calc.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT calc)
if(QUARNEL_BUILD_GUI)
  install(FILES ${packaging_out}/Quarnel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT window)
  install(FILES ${packaging_out}/Quarnel.es.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1
          RENAME Quarnel.1.gz COMPONENT window)
  install(FILES ${PROJECT_SOURCE_DIR}/res/org.example.Quarnel.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
  # The workbench, quarnel-informe, goes with the window: the same Qt.
  install(FILES ${packaging_out}/quarnel-informe.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT window)
  install(FILES ${packaging_out}/quarnel-informe.es.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1
          RENAME quarnel-informe.1.gz COMPONENT window)
endif()

set(CPACK_PACKAGE_NAME quarnel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarnel developers")
set(CPACK_PACKAGE_CONTACT ${QUARNEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageHashes.cmake)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_QUARNEL_COMPONENTS ${components}) # for PackageHashes.cmake
foreach(component IN LISTS components)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package_of_${component}})
  set(CPACK_QUARNEL_PACKAGE_OF_${component} ${package_of_${component}})
endforeach()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUARNEL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SOURCE quarnel)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUARNEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; what a program reads without
# linking it is listed by hand below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CALC_DESCRIPTION "impact speed of a collision on the command line
quarnel-calc computes the impact speed of a collision from the distance that
both vehicles travelled together afterwards, the friction coefficient of that
path and the weights of the two vehicles, in m/s and km/h, exactly as the
window Quarnel does.
.
It also takes intervals of the inputs and gives the lowest and the highest
speed with each interval's share; propagates the inputs' uncertainties to the
speed by the Monte Carlo method of JCGM 101, with a verdict against a speed
limit; reads and writes CSV rows; and checks its own installation against a
table of known answers (--validate). Its messages are in Spanish or English.
The PDF report of a computation (--report) needs the package quarnel-report.")
set(CPACK_DEBIAN_CALC_PACKAGE_SUGGESTS quarnel-report)
set(CPACK_DEBIAN_CALC_PACKAGE_REPLACES ${before_split})
set(CPACK_DEBIAN_CALC_PACKAGE_BREAKS ${before_split})

set(CPACK_DEBIAN_WINDOW_DESCRIPTION "impact speed calculator for traffic-accident reconstruction
Quarnel computes the impact speed of a collision from the distance that both
vehicles travelled together afterwards, the friction coefficient of that path
and the weights of the two vehicles, in m/s and km/h, as large text and on an
animated speedometer dial. The window's texts are in Spanish.
.
The same computation on the command line, with intervals, uncertainties and
a PDF report, is in the package quarnel-calc.")
# The Tahoma and MS Sans Serif faces that the window asks for (fonts-wine),
# the metric-compatible face for Arial (Liberation Sans: version 1 as the
# tests run with it, or version 2, which fontconfig prefers when both are
# there); Qt's own Spanish
# texts are only those of the edit boxes' context menu.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-wine, fonts-liberation | fonts-liberation2")
# The workbench writes its pages and statements with quarnel-calc and
# quarnel-report; the window needs neither.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, quarnel-calc (= ${package_version}), quarnel-report (= ${package_version})")

set(CPACK_DEBIAN_REPORT_DESCRIPTION "PDF reports of the impact speed for quarnel-calc
quarnel-report draws the A4 pages in Spanish that quarnel-calc --report and
quarnel-calc --validate --report write: the case, the inputs, the impact
speed with its interval or uncertainty, the speedometer dial and the
validation statement, as PDF/A with real text for the case file.
.
It is started by quarnel-calc alone and lies outside the PATH, in
/usr/libexec/quarnel.")
# The page's faces are built into the program: no font package is needed.
set(CPACK_DEBIAN_REPORT_PACKAGE_DEPENDS "quarnel-calc (= ${package_version})")

include(CPack)
