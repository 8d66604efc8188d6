#!/usr/bin/env bash
# Builds Kolbrin's Debian package, BUILD_DIR/kolbrin_<version>_<architecture>.deb
# (build-package unless given), with only what a user needs: the program, its menu
# entry, icons, manual pages and metadata.
#
# usage: package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

bash scripts/install-deps.sh package

# Debian's build flags with all its hardening: stack protector, fortified string
# functions, read-only relocations, immediate binding, position-independent code.
# CMake reads no CPPFLAGS, so they join the compiler's flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build"
cpack --config "$build/CPackConfig.cmake" -B "$build"
