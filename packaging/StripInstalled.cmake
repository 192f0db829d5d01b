# Run by `cmake --install` (and by CPack, which installs the same way) for each installed program
# or module: its debug information goes to a file of its own in the build tree, named by the
# program's build id as gdb and debuginfod look it up (<debug dir>/.build-id/ab/cdef….debug),
# and the installed copy is stripped. The program on the user's machine stays small; the symbols
# stay with the build that made it.
#   STRIP_FILE   the installed file (DESTDIR is added here)
#   DEBUG_DIR    where the debug files go
#   OBJCOPY, STRIP, READELF  the tools
set(file "$ENV{DESTDIR}${STRIP_FILE}")
if(NOT EXISTS "${file}")
    message(FATAL_ERROR "nothing installed at ${file}")
endif()
execute_process(COMMAND "${READELF}" -n "${file}" OUTPUT_VARIABLE notes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the notes of ${file}")
endif()
string(REGEX MATCH "Build ID: ([0-9a-f]+)" found "${notes}")
if(NOT found)
    message(FATAL_ERROR "${file} has no build id: its debug file could not be found again")
endif()
set(id "${CMAKE_MATCH_1}")
# Already stripped (`cmake --install --strip`): there is nothing to keep, and the debug file of
# this very build, kept by an earlier install, must not be replaced by an empty one.
execute_process(COMMAND "${READELF}" -S "${file}" OUTPUT_VARIABLE sections)
if(NOT sections MATCHES "\\.debug_info")
    return()
endif()
string(SUBSTRING "${id}" 0 2 head)
string(SUBSTRING "${id}" 2 -1 tail)
set(debug "${DEBUG_DIR}/.build-id/${head}/${tail}.debug")
get_filename_component(debug_folder "${debug}" DIRECTORY)
file(MAKE_DIRECTORY "${debug_folder}")
execute_process(COMMAND "${OBJCOPY}" --only-keep-debug "${file}" "${debug}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot keep the debug information of ${file}")
endif()
execute_process(COMMAND "${STRIP}" --strip-unneeded --remove-section=.comment
                        --remove-section=.note "${file}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${file}")
endif()
execute_process(COMMAND "${OBJCOPY}" "--add-gnu-debuglink=${debug}" "${file}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot link ${file} to its debug file")
endif()
message(STATUS "Stripped: ${file} (debug information in ${debug})")
