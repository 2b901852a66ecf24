# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the packages' files are staged,
# one folder a component, stripped as they ship (the
# compiler's .comment section removed here): writes for each package
# share/quarnel/sha256sums.d/<package>, the SHA-256 of its programs in bin/
# and libexec/quarnel/, named from the prefix as `sha256sum -c` reads them
# there ("HASH  bin/quarnel-calc"). quarnel-calc --validate compares the
# installed programs with every list in that folder.
foreach(component IN LISTS CPACK_QUARNEL_COMPONENTS)
  set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}")
  file(GLOB programs RELATIVE "${prefix}" "${prefix}/bin/*" "${prefix}/libexec/quarnel/*")
  list(SORT programs)
  if(NOT programs)
    message(FATAL_ERROR "no programs staged under ${prefix}")
  endif()
  set(list "")
  foreach(program IN LISTS programs)
    # cpack strips the programs as install -s does; the compiler's notes
    # in .comment go too, as dh_strip removes them.
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                            "${prefix}/${program}" COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 "${prefix}/${program}" hash)
    string(APPEND list "${hash}  ${program}\n")
  endforeach()
  file(WRITE "${prefix}/share/quarnel/sha256sums.d/${CPACK_QUARNEL_PACKAGE_OF_${component}}" "${list}")
endforeach()
