# Boost.Math's special functions and distributions (header-only, Debian's
# libboost-math-dev): the target quarnel_boost_math carries their include path.
# A cross build must not search the host's /usr/include (its C library headers
# would replace MinGW's), so it sees a folder of the build tree that holds only
# a link to the host's boost/ folder: Boost's headers are the same for every
# target, and its configuration detects MinGW itself.
find_path(QUARNEL_BOOST_INCLUDE_DIR boost/math/special_functions/beta.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
          DOC "The folder that holds Boost.Math's boost/ (package libboost-math-dev)")
add_library(quarnel_boost_math INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(boost_only ${CMAKE_BINARY_DIR}/boost-headers)
  file(MAKE_DIRECTORY ${boost_only})
  file(CREATE_LINK ${QUARNEL_BOOST_INCLUDE_DIR}/boost ${boost_only}/boost SYMBOLIC)
  target_include_directories(quarnel_boost_math SYSTEM INTERFACE ${boost_only})
else()
  target_include_directories(quarnel_boost_math SYSTEM INTERFACE ${QUARNEL_BOOST_INCLUDE_DIR})
endif()
