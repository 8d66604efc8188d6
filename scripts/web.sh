#!/usr/bin/env bash
# Builds Kolbrin for browsers with emscripten into build-web/: kolbrin.html, one
# page with the program inside, which opens from the file system as from any
# static web server, and site/, the folder to copy onto a web server, where the
# same page is installable and works offline. Prints the page's size.
#
# usage: web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-web

bash scripts/install-deps.sh web
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLBRIN_UI=web -DBUILD_TESTING=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/wasm.cmake"
cmake --build "$build" --target kolbrin kolbrin-site
echo "$build/kolbrin.html: $(stat -c %s "$build/kolbrin.html") bytes"
echo "$build/site/: $(ls "$build/site" | tr '\n' ' ')"
