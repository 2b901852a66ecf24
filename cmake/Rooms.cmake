# Every library of the source tree is one room (a top folder: calc, analysis,
# cli …), and its sources name what they include by room:
# #include "analysis/uncertainty/MonteCarlo.h". A library sees only the rooms
# it may use: its include path is a folder of the build tree that holds links
# to those rooms and nothing else, so that an include across a forbidden
# arrow fails to compile (tests/layout checks the same arrows in the sources).
# Rooms used by a room it links come with that library.
function(quarnel_room_view target)
  set(view ${CMAKE_BINARY_DIR}/room-views/${target})
  file(MAKE_DIRECTORY ${view})
  foreach(room IN LISTS ARGN)
    if(NOT EXISTS ${view}/${room})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${view}/${room} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
endfunction()
