#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kolbrin need,
# skipping those already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libfontconfig-dev fonts-liberation
    libgtest-dev libbenchmark-dev libgmp-dev
    clang libclang-rt-14-dev
    xvfb xauth jwm xdotool x11-utils imagemagick
    desktop-file-utils dpkg-dev file librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
