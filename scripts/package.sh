#!/usr/bin/env bash
# Builds Kolbrin's Debian package, build/kolbrin_<version>_<architecture>.deb, with
# only what a user needs: the program, its menu entry and its icons.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target kolbrin kolbrin-icons
cpack --config build/CPackConfig.cmake -B build
