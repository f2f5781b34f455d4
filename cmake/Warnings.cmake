# One warning policy for every target of ours.
add_library(zembrala_warnings INTERFACE)
target_compile_options(zembrala_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
