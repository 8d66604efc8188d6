#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: exactly the files listed in
# installed-files.txt under /usr, owned by root, the program executable, and
# dependencies on the Qt libraries it links and on the fonts its window uses.
#
# usage: package-contents.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(dirname "$0")

. "$here/../lib/x-session.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/kolbrin_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single kolbrin_*.deb for this architecture"
deb=${debs[0]}

# Regular files as "mode owner path".
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $1, $2, $NF }' >"$work/contents"
diff <(awk '{ print $3 }' "$work/contents" | LC_ALL=C sort) <(sed 's|^|./usr/|' "$here/installed-files.txt") \
    || fail "the package's files (<) differ from installed-files.txt (>)"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$work/contents" || fail "a file is not owned by root"
grep -qx -- '-rwxr-xr-x root/root ./usr/bin/kolbrin' "$work/contents" || fail "/usr/bin/kolbrin is not executable"

[ "$(dpkg-deb -f "$deb" Package)" = kolbrin ] || fail "the package is not named kolbrin"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
    grep -qxF -- "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

echo "PASS: $(basename "$deb") holds the program, menu entry and icons; Depends: $depends"
