# The address book of the GNOME desktop: Evolution Data Server (libebook), built as a module the
# program loads the first time the address book is asked. Linking libebook would map and relocate
# some thirty libraries (camel, soup, nss, sqlite, krb5...) at every start, for a feature used
# now and then.
pkg_check_modules(HAILSTAND_EBOOK REQUIRED IMPORTED_TARGET libebook-1.2)
file(GLOB eds_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_library(hailstand_addressbook_eds MODULE ${eds_sources})
set_target_properties(hailstand_addressbook_eds PROPERTIES
    OUTPUT_NAME hailstand-addressbook-eds PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${HAILSTAND_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
# Core's headers and definitions, not its code: the module shares only plain types with the
# program, and calls nothing of it.
target_include_directories(hailstand_addressbook_eds PRIVATE
    $<TARGET_PROPERTY:hailstand_core,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(hailstand_addressbook_eds PRIVATE
    $<TARGET_PROPERTY:hailstand_core,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(hailstand_addressbook_eds
    PRIVATE Qt6::Core PkgConfig::HAILSTAND_EBOOK hailstand_warnings)
