# One warning policy for every target of ours. Third-party headers come in as system headers, so
# their warnings neither show nor fail the build.
option(ZEMBRALA_WERROR "Fail the build on any warning in our own code" OFF)
add_library(zembrala_warnings INTERFACE)
target_compile_options(zembrala_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(ZEMBRALA_WERROR)
  target_compile_options(zembrala_warnings INTERFACE -Werror)
endif()
