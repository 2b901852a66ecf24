# Where the installed programs lie. The window and quarnel-calc are commands,
# in bin/; quarnel-report is started only by quarnel-calc, so on Linux it lies
# outside the PATH, in libexec/quarnel/ (on Windows all programs share one
# folder). quarnel-calc finds it there from its own folder.
if(WIN32)
  set(QUARNEL_REPORT_INSTALL_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(QUARNEL_REPORT_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quarnel)
endif()
file(RELATIVE_PATH QUARNEL_REPORT_FROM_PROGRAMS ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUARNEL_REPORT_INSTALL_DIR})
if(QUARNEL_REPORT_FROM_PROGRAMS STREQUAL "")
  set(QUARNEL_REPORT_FROM_PROGRAMS .)
endif()
