# One INTERFACE target that carries the project's warning flags; every target links it.
add_library(tarsel_warnings INTERFACE)
target_compile_options(tarsel_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TARSEL_WARNINGS_AS_ERRORS)
  target_compile_options(tarsel_warnings INTERFACE -Werror)
endif()
