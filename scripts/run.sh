#!/usr/bin/env bash
# Builds Kolbrin, without its tests, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target kolbrin
exec build/src/app/kolbrin
