#!/usr/bin/env bash
# Checks the Debian package in PACKAGE_DIR as a maintainer would: exactly the
# files listed in installed-files.txt under /usr, owned by root, the program
# executable and everything else plain readable, the control fields that say who
# made it and where it belongs, dependencies on the Qt libraries it links and on
# the fonts its window uses and Qt's German translations, and a changelog whose last entry is this version.
#
# usage: package-contents.sh PACKAGE_DIR
set -euo pipefail
here=$(dirname "$0")

. "$here/../lib/x-session.sh"
. "$here/package-file.sh" "$1"

# Regular files as "mode owner path".
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $1, $2, $NF }' >"$work/contents"
diff <(awk '{ print $3 }' "$work/contents" | LC_ALL=C sort) <(sed 's|^|./usr/|' "$here/installed-files.txt") \
    || fail "the package's files (<) differ from installed-files.txt (>)"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$work/contents" || fail "a file is not owned by root"
grep -qx -- '-rwxr-xr-x root/root ./usr/bin/kolbrin' "$work/contents" || fail "/usr/bin/kolbrin is not executable"
awk '$3 != "./usr/bin/kolbrin" && $1 != "-rw-r--r--" { bad = 1 } END { exit bad }' "$work/contents" \
    || fail "a file besides the program is not mode 644"

field() { dpkg-deb -f "$deb" "$1"; }
while IFS='|' read -r name value; do
    [ "$(field "$name")" = "$value" ] || fail "$name is '$(field "$name")', not '$value'"
done <<'TABLE'
Package|kolbrin
Maintainer|Kolbrin developers <kolbrin@example.org>
Homepage|https://www.example.org/kolbrin
Section|math
Priority|optional
Recommends|qt6-wayland
TABLE
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"

depends=$(field Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 zlib1g libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    grep -qxF -- "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
changelog_version=$(zcat "$work/root/usr/share/doc/kolbrin/changelog.gz" | sed -n '1s/^kolbrin (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(field Version)" ] \
    || fail "the changelog's last entry is '$changelog_version', the package $(field Version)"

echo "PASS: $(basename "$deb") holds the program and its files with their modes and fields; Depends: $depends"
