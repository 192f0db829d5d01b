# Linux desktop backends: X11 through xcb (global shortcut, synthetic keys, active window),
# the desktop portal over D-Bus (the global shortcut on Wayland), GNOME's custom shortcuts
# through GSettings (where GNOME's portal has no shortcuts), GIO for link handlers, XDG
# autostart for the login item, Evolution Data Server for the address book.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HAILSTAND_XCB REQUIRED IMPORTED_TARGET xcb xcb-xtest)
pkg_check_modules(HAILSTAND_GIO REQUIRED IMPORTED_TARGET gio-2.0)

file(GLOB linux_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/x11/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/x11/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/xdg/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/xdg/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/portal/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/portal/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/gnome/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/gnome/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/PlatformBackends.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PlatformBackends.h)
include(${CMAKE_CURRENT_SOURCE_DIR}/eds/eds.cmake)

add_library(hailstand_platform_linux STATIC ${linux_sources})
target_link_libraries(hailstand_platform_linux
    PUBLIC hailstand_core Qt6::Gui Qt6::DBus
    PRIVATE PkgConfig::HAILSTAND_XCB PkgConfig::HAILSTAND_GIO hailstand_warnings)
# The address-book and network modules are loaded, not linked; building the program builds them
# too.
add_dependencies(hailstand_platform_linux hailstand_addressbook_eds hailstand_network)
target_compile_definitions(hailstand_platform_linux PRIVATE
    HAILSTAND_ADDRESS_BOOK_MODULE="../${HAILSTAND_MODULE_DIR}/$<TARGET_FILE_NAME:hailstand_addressbook_eds>"
    HAILSTAND_NETWORK_MODULE="../${HAILSTAND_MODULE_DIR}/$<TARGET_FILE_NAME:hailstand_network>")
