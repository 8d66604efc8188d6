#!/usr/bin/env bash
# Builds Kolbrin and runs every test: once in a plain build and once with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
# Only the clang build has the fuzzers; each runs there for 30 seconds. Then the
# Windows program and its tests are cross-built and run under Wine. Last, the
# core and its tests are cross-built for 64-bit ARM and run under qemu, and for
# WebAssembly and run under node, its render-run against the plain build's, with
# the web component layer's tests on jsdom's page, and the web page is built and
# tested in Chromium, Firefox and WebKitGTK against the plain build too. The
# Debian package is built with Debian's own flags whatever the build, so only the
# plain build's run builds and reviews it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh tests

# usage: build_and_test DIR CTEST_EXCLUDE [CMAKE_ARGUMENT...]
build_and_test() {
    local dir=$1 exclude=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --timeout 900 ${exclude:+--exclude-regex "$exclude"}
}

build_and_test build ""
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    build_and_test build-sanitize '^debian_package_' -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

bash scripts/windows.sh tests

cmake -S . -B build-aarch64 -G Ninja -DKOLBRIN_UI=none -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake"
cmake --build build-aarch64
ctest --test-dir build-aarch64 --output-on-failure --timeout 900

cmake -S . -B build-wasm -G Ninja -DKOLBRIN_UI=web -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/wasm.cmake"
cmake --build build-wasm
# Starting node takes most of each case's time: side by side they take seconds.
ctest --test-dir build-wasm --output-on-failure --timeout 900 --parallel "$(nproc)"

# The page in the browsers, its pictures held against the plain build's render-run.
bash scripts/web.sh
bash tests/web/run.sh
