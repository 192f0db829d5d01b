# The sponsor's network session on Qt Network, built as a module the program loads on the
# sponsor's first request. Linking Qt Network would map and relocate it, and the Kerberos, GSSAPI
# and proxy libraries under it, at every start, though without a sponsor feed host the program
# never goes onto the network.
add_library(hailstand_network_session STATIC
    ${CMAKE_CURRENT_LIST_DIR}/NetworkSession.cpp ${CMAKE_CURRENT_LIST_DIR}/NetworkSession.h)
# The module's code, which tests of the real network may link as it is.
set_target_properties(hailstand_network_session PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
# Core's headers and definitions, not its code: the module shares only plain types with the
# program, and calls nothing of it.
target_include_directories(hailstand_network_session PUBLIC
    $<TARGET_PROPERTY:hailstand_core,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(hailstand_network_session PUBLIC
    $<TARGET_PROPERTY:hailstand_core,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(hailstand_network_session PUBLIC Qt6::Core Qt6::Network
    PRIVATE hailstand_warnings)

add_library(hailstand_network MODULE ${CMAKE_CURRENT_LIST_DIR}/NetworkModule.cpp)
set_target_properties(hailstand_network PROPERTIES
    OUTPUT_NAME hailstand-network PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${HAILSTAND_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(hailstand_network PRIVATE hailstand_network_session hailstand_warnings)
