# kolbrin_host_make_icon(VAR): the icon generator built for the machine the build
# runs on, from its own project rather than with this build's cross compiler
# (mingw-w64 or emscripten), so that it runs here; VAR gets the program's path.
# It is built only for the targets that depend on the target host-make-icon.
include(ExternalProject)
function(kolbrin_host_make_icon var)
    set(make_icon ${CMAKE_CURRENT_BINARY_DIR}/make-icon/make-icon)
    ExternalProject_Add(host-make-icon
        SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}
        BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/make-icon
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${make_icon}
        INSTALL_COMMAND ""
        EXCLUDE_FROM_ALL ON)
    set(${var} ${make_icon} PARENT_SCOPE)
endfunction()
