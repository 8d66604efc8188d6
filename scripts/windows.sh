#!/usr/bin/env bash
# Cross-builds Kolbrin for 64-bit Windows with mingw-w64 into build-windows/:
# kolbrin.exe, the program, and render-run.exe, which draws one run to a picture
# file. Each is one file that needs nothing but Windows' own DLLs.
#
# With "tests" it also builds every Windows test and runs them under Wine, in a
# Wine prefix of this run's own that is removed afterwards. They compare the
# Windows program with the Linux one, from the Linux build in build/.
#
# usage: windows.sh [tests]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows

case ${1:-} in
    "") bash scripts/install-deps.sh windows; targets=(--target kolbrin render-run) ;;
    tests) bash scripts/install-deps.sh tests; targets=() ;;
    *) echo "usage: windows.sh [tests]" >&2; exit 2 ;;
esac

if [ "${1:-}" = tests ]; then
    cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build build --target render-run layout_dump
fi
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build "$build" "${targets[@]}"
[ "${1:-}" = tests ] || exit 0

# Wine would offer to install Mono and Gecko, and wait for an answer no one gives.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX="$(mktemp -d)/prefix"
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
# One Wine server for every test of the run, rather than one started per program.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i
ctest --test-dir "$build" --output-on-failure --timeout 900
