# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the package's files are staged,
# stripped as they ship: writes share/quarnel/sha256sums, the SHA-256 of every
# program in bin/, named from the prefix as `sha256sum -c` reads them there
# ("HASH  bin/quarnel-calc"). quarnel-calc --validate compares the installed
# programs with it.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs RELATIVE "${prefix}" "${prefix}/bin/*")
list(SORT programs)
if(NOT programs)
  message(FATAL_ERROR "no programs staged under ${prefix}/bin")
endif()
set(list "")
foreach(program IN LISTS programs)
  file(SHA256 "${prefix}/${program}" hash)
  string(APPEND list "${hash}  ${program}\n")
endforeach()
file(WRITE "${prefix}/share/quarnel/sha256sums" "${list}")
