# Header-only libraries from Debian's packages, for every build, the Windows
# cross build included. Each is reached through a folder of the build tree
# that holds only a link to its headers' folder: adding /usr/include itself to
# a MinGW build would put the host's C library headers in front of the
# target's.
function(quarnel_header_only_package target header_folder probe package)
  string(TOUPPER "${target}_HEADERS_DIR" cache_name)
  find_path(${cache_name} ${header_folder}/${probe}
    PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The folder that holds ${header_folder}/${probe} (package ${package})")
  set(include ${CMAKE_BINARY_DIR}/third-party-include/${target})
  file(MAKE_DIRECTORY ${include})
  if(NOT EXISTS ${include}/${header_folder})
    file(CREATE_LINK ${${cache_name}}/${header_folder} ${include}/${header_folder} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${include})
endfunction()

# The case file and the page's document (JSON).
quarnel_header_only_package(quarnel_json nlohmann json.hpp nlohmann-json3-dev)
# quarnel-calc's options.
quarnel_header_only_package(quarnel_cli11 CLI CLI.hpp libcli11-dev)
