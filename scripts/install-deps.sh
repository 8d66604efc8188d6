#!/usr/bin/env bash
# Installs the Debian packages Kolbrin needs, skipping those already there:
#   install-deps.sh           building and running the program
#   install-deps.sh package   that and building its Debian package
#   install-deps.sh windows   cross-building the Windows program and packing it
#                             (its icon is drawn by a tool built with Qt here)
#   install-deps.sh web       building the core for WebAssembly and running it
#                             under node (emcc needs NODE_PATH=/usr/share/nodejs,
#                             which cmake/wasm.cmake sets); dpkg-dev unpacks
#                             Debian's zlib source for it and the ARM build;
#                             the web server's icons are drawn by a tool built
#                             with Qt here
#   install-deps.sh browsers  running the web page's tests in Chromium, Firefox
#                             ESR and WebKitGTK (its WebDriver and MiniBrowser,
#                             under Xvfb, the copy read back with xclip; npm only
#                             where the machine has none: a machine with its own
#                             Node.js keeps it)
#   install-deps.sh tests     all that and building and running every test,
#                             benchmark and fuzzer, the Windows ones under Wine,
#                             the WebAssembly ones under node and in the browsers
#   install-deps.sh fresh-machine   what fresh-machine-test.sh needs on the machine
#                             that hosts the new one
set -euo pipefail

program=(
    cmake ninja-build g++
    qt6-base-dev libfontconfig-dev libxcb1-dev pkg-config fonts-liberation qt6-translations-l10n zlib1g-dev
)
package=(dpkg-dev file)
windows=(
    cmake ninja-build g++-mingw-w64-x86-64 libz-mingw-w64-dev googletest python3
    g++ qt6-base-dev icoutils wixl
)
tests=(
    libgtest-dev libbenchmark-dev libgmp-dev
    clang libclang-rt-14-dev llvm
    xvfb xauth jwm xdotool x11-utils imagemagick xclip python3
    desktop-file-utils librsvg2-bin lintian appstream man-db groff-base
    adwaita-qt6 qt6ct qt6-gtk-platformtheme fonts-dejavu-core
    weston qt6-wayland dbus at-spi2-core python3-pyatspi
    g++-aarch64-linux-gnu qemu-user
    wine wine64 fonts-wine unzip
)
web=(cmake ninja-build emscripten dpkg-dev node-jsdom python3 g++ qt6-base-dev)
# The page's fonts are the stored family Liberation Sans, then DejaVu Sans.
browsers=(chromium firefox-esr webkit2gtk-driver xvfb xclip fonts-liberation fonts-dejavu-core)
command -v npm >/dev/null || browsers+=(npm)
fresh_machine=(debootstrap slirp4netns iproute2)

case ${1:-} in
    "") packages=("${program[@]}") ;;
    package) packages=("${program[@]}" "${package[@]}") ;;
    windows) packages=("${windows[@]}") ;;
    web) packages=("${web[@]}") ;;
    browsers) packages=("${browsers[@]}") ;;
    tests) packages=("${program[@]}" "${package[@]}" "${windows[@]}" "${web[@]}" "${browsers[@]}" "${tests[@]}") ;;
    fresh-machine) packages=("${fresh_machine[@]}") ;;
    *) echo "usage: install-deps.sh [package|windows|web|browsers|tests|fresh-machine]" >&2; exit 2 ;;
esac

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
