# Build for WebAssembly with Debian's emscripten, 128-bit SIMD included; ctest
# runs the programs under node. emcc's JavaScript passes need Debian's node
# modules, which the machine's node does not search: NODE_PATH names them, here
# for configuring and through the linker launcher for building.
set(KOLBRIN_NODE_PATH /usr/share/nodejs)
set(ENV{NODE_PATH} ${KOLBRIN_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${KOLBRIN_NODE_PATH})
# Emscripten's loader of a separate .wasm file fails under node's own fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Emscripten's zlib is a port to download; Debian's source package builds instead
# (DebianZlib.cmake).
set(KOLBRIN_ZLIB_FROM_DEBIAN_SOURCE ON)

# C++ exceptions through JavaScript, which every browser with WebAssembly's SIMD
# runs, and which the page and its tests have been measured with.
set(CMAKE_CXX_FLAGS_INIT "-msimd128 -fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/wasm-bit-cast.h")
# The tools and tests read and write the real file system, exit with their
# status, and see node's environment (KOLBRIN_KERNELS among it). A page for a
# browser undoes the first two on its own target (a later -s setting wins); the
# environment's copy does nothing outside node.
string(JOIN " " CMAKE_EXE_LINKER_FLAGS_INIT -msimd128 -fexceptions -sALLOW_MEMORY_GROWTH=1
       -sNODERAWFS=1 -sEXIT_RUNTIME=1 --pre-js ${CMAKE_CURRENT_LIST_DIR}/wasm-node-env.js)
