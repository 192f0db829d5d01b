# Warnings for every target of the project; -Werror only where asked for (CI keeps main clean).
add_library(hailstand_warnings INTERFACE)
target_compile_options(hailstand_warnings INTERFACE -Wall -Wextra -Wpedantic
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
option(HAILSTAND_WERROR "Treat warnings as errors" OFF)
if(HAILSTAND_WERROR)
    target_compile_options(hailstand_warnings INTERFACE -Werror)
endif()
