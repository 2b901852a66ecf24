# quarnel_windows_resources(TARGET RC_FILE): compiles a resource script of res/
# into a Windows program, with the project's version for its version
# information. Does nothing elsewhere.
function(quarnel_windows_resources target rc_file)
  if(NOT WIN32)
    return()
  endif()
  set(rc ${PROJECT_SOURCE_DIR}/res/${rc_file})
  target_sources(${target} PRIVATE ${rc})
  # The scripts pull in the icon, the manifests, the shared version block and
  # the product's details, which the resource compiler's dependency scan does
  # not see.
  file(GLOB pulled_in ${PROJECT_SOURCE_DIR}/res/*.manifest ${PROJECT_SOURCE_DIR}/res/*.ico
       ${PROJECT_SOURCE_DIR}/res/*.rcinc ${PROJECT_SOURCE_DIR}/res/*.h)
  set_source_files_properties(${rc} PROPERTIES
    COMPILE_OPTIONS --codepage=65001 # the texts are UTF-8
    OBJECT_DEPENDS "${pulled_in}")
  target_compile_definitions(${target} PRIVATE
    QUARNEL_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    QUARNEL_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    QUARNEL_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  if(MSVC)
    # The manifest comes from the resource script, not from the linker.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
