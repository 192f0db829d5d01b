# The address book of the GNOME desktop: Evolution Data Server (libebook).
pkg_check_modules(HAILSTAND_EBOOK REQUIRED IMPORTED_TARGET libebook-1.2)
file(GLOB eds_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_library(hailstand_platform_eds STATIC ${eds_sources})
target_include_directories(hailstand_platform_eds PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(hailstand_platform_eds
    PUBLIC hailstand_core PRIVATE PkgConfig::HAILSTAND_EBOOK hailstand_warnings)
