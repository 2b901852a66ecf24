# CLI11 (Debian's libcli11-dev, header-only) reads quarnel-calc's options.
# As for nlohmann-json, every build, the Windows cross build included, reaches
# its headers through a folder of the build tree that holds only a link to
# them: /usr/include itself in a MinGW build would put the host's C library
# headers in front of the target's.
find_path(QUARNEL_CLI11_DIR CLI/CLI.hpp
  PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
  DOC "The folder that holds CLI/CLI.hpp (package libcli11-dev)")
set(cli11_include ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${cli11_include})
if(NOT EXISTS ${cli11_include}/CLI)
  file(CREATE_LINK ${QUARNEL_CLI11_DIR}/CLI ${cli11_include}/CLI SYMBOLIC)
endif()
add_library(quarnel_cli11 INTERFACE)
target_include_directories(quarnel_cli11 SYSTEM INTERFACE ${cli11_include})
