#!/usr/bin/env bash
# Checks what the Debian package in PACKAGE_DIR tells software centres and the
# manual: the AppStream metadata validates against the installed menu entry, and
# each manual page renders without a warning from man or groff.
#
# usage: package-metadata.sh PACKAGE_DIR
set -euo pipefail
here=$(dirname "$0")

. "$here/../lib/x-session.sh"
. "$here/package-file.sh" "$1"

dpkg-deb -x "$deb" "$work/root"
appstreamcli validate-tree --no-net "$work/root" || fail "the AppStream metadata does not validate"

pages=("$work"/root/usr/share/man/{,de/}man1/kolbrin.1.gz)
for page in "${pages[@]}"; do
    text=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>"$work/warnings") \
        || fail "man could not render $page"
    [ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; fail "man warns about $page"; }
    grep -q '^ *kolbrin - ' <<<"$text" || fail "$page has no NAME line for kolbrin"
done
echo "PASS: the AppStream metadata validates; ${#pages[@]} manual pages render cleanly"
