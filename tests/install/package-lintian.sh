#!/usr/bin/env bash
# Runs lintian on the Debian package in PACKAGE_DIR: no error, no warning and no
# hardening tag (those are only informational, so they are looked for by name).
#
# usage: package-lintian.sh PACKAGE_DIR
set -euo pipefail
here=$(dirname "$0")

. "$here/../lib/x-session.sh"
. "$here/package-file.sh" "$1"

# As root lintian warns about running as root.
lintian --allow-root --display-info --fail-on error,warning "$deb" >"$work/tags" \
    || { cat "$work/tags" >&2; fail "lintian found errors or warnings"; }
! grep -E '^[EWI]: [^ ]+ hardening-' "$work/tags" || fail "the program lacks a hardening feature"
cat "$work/tags"
echo "PASS: lintian finds no error, warning or hardening tag in $(basename "$deb")"
