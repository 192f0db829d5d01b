# Fails when the program links what it only loads with a module: Qt Network with the libraries
# under it (the sponsor's network), or the address book's libraries. Run with
#   cmake -DPROGRAM=<program> -DNETWORK_MODULE=<module> -P check-links.cmake
foreach(tool readelf ldd)
    find_program(${tool}_path ${tool} REQUIRED)
endforeach()

function(needed_of file result)
    execute_process(COMMAND ${readelf_path} -d ${file} OUTPUT_VARIABLE dynamic
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "readelf cannot read ${file}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${dynamic}")
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

set(loaded_only "libQt6Network|libebook|libedataserver|libcamel")
needed_of(${PROGRAM} needed)
if(NOT needed MATCHES "libQt6Core")
    message(FATAL_ERROR "readelf shows no libraries for ${PROGRAM}: ${needed}")
endif()
if(needed MATCHES "(${loaded_only})[^]]*\\]")
    message(FATAL_ERROR "${PROGRAM} links ${CMAKE_MATCH_1}, which only its modules may load")
endif()

# What comes in underneath, through the libraries the program does link.
execute_process(COMMAND ${ldd_path} ${PROGRAM} OUTPUT_VARIABLE resolved RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT resolved MATCHES "libQt6Core")
    message(FATAL_ERROR "ldd cannot list the libraries of ${PROGRAM}")
endif()
if(resolved MATCHES "(${loaded_only}|libgssapi_krb5|libkrb5|libproxy)[^ \n]* =>")
    message(FATAL_ERROR "${PROGRAM} brings in ${CMAKE_MATCH_1}, which only its modules may load")
endif()

# The module has what the program lacks: the check above can see it when it is there.
needed_of(${NETWORK_MODULE} module_needed)
if(NOT module_needed MATCHES "libQt6Network")
    message(FATAL_ERROR "${NETWORK_MODULE} does not link Qt Network")
endif()
message(STATUS "the program links neither Qt Network nor the address book's libraries")
