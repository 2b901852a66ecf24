# Warnings and the floating-point contract that the speed computation relies on.
add_compile_options(-Wall -Wextra -Wpedantic)
if(QUARNEL_WERROR)
  add_compile_options(-Werror)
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
