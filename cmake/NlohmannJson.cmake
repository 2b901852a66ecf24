# nlohmann-json (Debian's nlohmann-json3-dev, header-only) for every build,
# the Windows cross build included. Its headers are reached through a folder
# that holds nothing else: adding /usr/include itself to a MinGW build would
# put the host's C library headers in front of the target's.
find_path(QUARNEL_NLOHMANN_JSON_DIR nlohmann/json.hpp
  PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
  DOC "The folder that holds nlohmann/json.hpp (package nlohmann-json3-dev)")
set(json_include ${CMAKE_BINARY_DIR}/third-party-include)
file(MAKE_DIRECTORY ${json_include})
if(NOT EXISTS ${json_include}/nlohmann)
  file(CREATE_LINK ${QUARNEL_NLOHMANN_JSON_DIR}/nlohmann ${json_include}/nlohmann SYMBOLIC)
endif()
add_library(quarnel_json INTERFACE)
target_include_directories(quarnel_json SYSTEM INTERFACE ${json_include})
