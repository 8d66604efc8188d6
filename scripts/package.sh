#!/usr/bin/env bash
# Builds Kolbrin's Debian package, BUILD_DIR/kolbrin_<version>_<architecture>.deb
# (build-package unless given), with only what a user needs: the program, its menu
# entry and its icons.
#
# usage: package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

bash scripts/install-deps.sh package
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=OFF
cmake --build "$build"
cpack --config "$build/CPackConfig.cmake" -B "$build"
