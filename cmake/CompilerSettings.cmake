# Warnings and the floating-point contract that the speed computation relies on.
add_compile_options(-Wall -Wextra -Wpedantic)
if(QUARNEL_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12's -Wrestrict reports overlaps that cannot happen in std::string's
# inlined copies at -O3 (GCC bug 105329: "literal" + std::string, assigning a
# literal to a member string), which the Windows build, at -O3, meets in
# ordinary code; the warning stays on for every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Every intermediate of the computation is an 80-bit extended value whose
# exception flags are read after each step: no fused or reassociated arithmetic,
# and the compiler must assume the rounding mode and flags are observable.
add_compile_options(-fno-fast-math -ffp-contract=off -frounding-math)

if(QUARNEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
