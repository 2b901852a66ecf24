# Writes OUTPUT, a C++ header naming the source revision the build is made
# from: `git describe` of SOURCE (with "-dirty" for uncommitted changes), the
# value of REVISION when given (a build from a source archive), else a note
# that the revision is unknown. Run at every build; the header changes only
# when the revision does, so nothing is recompiled otherwise.
set(revision "${REVISION}")
if(revision STREQUAL "")
  find_program(git_program git)
  if(git_program)
    execute_process(
      COMMAND ${git_program} -C ${SOURCE} describe --tags --always --dirty --abbrev=12
      OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0)
      set(revision "")
    endif()
  endif()
endif()
if(revision STREQUAL "")
  set(revision "unknown (not built from a git checkout)")
endif()
file(WRITE ${OUTPUT}.new
     "// Generated at build time by cmake/BuildRevision.cmake.\n"
     "#pragma once\n"
     "#define QUARNEL_SOURCE_REVISION \"${revision}\"\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
