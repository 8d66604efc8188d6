#!/usr/bin/env bash
# The portable zip holds exactly the program, its licence and the read-me, at its
# top level, so that Explorer's "Extract all" gives one folder with the three, and
# the program in it is the one the MSI installs.
#
# usage: zip.sh ZIP STAGE_DIR
set -euo pipefail
zip=$1 stage=$2

. "$(dirname "$0")/../lib/x-session.sh"

diff <(unzip -Z1 "$zip" | sort) <(printf '%s\n' LICENSE.txt README.txt kolbrin.exe) \
    || fail "$(basename "$zip") holds (<), not (>)"
unzip -q "$zip" -d "$work/unpacked"
for file in kolbrin.exe LICENSE.txt README.txt; do
    cmp -s "$work/unpacked/$file" "$stage/$file" || fail "$file in the zip differs from the packaged one"
done

echo "PASS: $(basename "$zip") holds kolbrin.exe, LICENSE.txt and README.txt"
