#!/usr/bin/env bash
# Reads kolbrin.exe as Windows does without running it: the icon group that
# Explorer and the window take (16, 32, 48 and 256 pixels, the very pictures the
# icon generator drew), the version information shown in the file's properties,
# and the manifest at the one place Windows looks for a program's manifest.
#
# usage: resources.sh KOLBRIN_EXE ICON_PNG_DIR LICENSE VERSION
set -euo pipefail
exe=$1 icon_dir=$2 licence=$3 version=$4

. "$(dirname "$0")/../lib/x-session.sh"

wrestool --list "$exe" >"$work/list"
for resource in "--type=14 --name='MAINICON'" "--type=16 --name=1" "--type=24 --name=1"; do
    grep -qF -- "$resource " "$work/list" || fail "no resource $resource in: $(cat "$work/list")"
done

wrestool --extract --type=14 --name=MAINICON --output="$work/kolbrin.ico" "$exe"
diff <(icotool --list "$work/kolbrin.ico") - <<'SIZES' || fail "the icon's sizes (<) differ from those expected (>)"
--icon --index=1 --width=16 --height=16 --bit-depth=32 --palette-size=0
--icon --index=2 --width=32 --height=32 --bit-depth=32 --palette-size=0
--icon --index=3 --width=48 --height=48 --bit-depth=32 --palette-size=0
--icon --index=4 --width=256 --height=256 --bit-depth=32 --palette-size=0
SIZES
icotool --extract --output="$work" "$work/kolbrin.ico"
for size in 16 32 48 256; do
    differing=$(compare -metric AE "$work"/kolbrin_*_${size}x${size}x32.png "$icon_dir/kolbrin-$size.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$differing pixels of the ${size}-pixel icon differ from the generator's"
done

wrestool --extract --raw --type=16 "$exe" >"$work/version"
wrestool --extract --raw --type=24 "$exe" >"$work/manifest"
cat >"$work/expected" <<FIELDS
version fixed-FileVersion $version.0
version fixed-ProductVersion $version.0
version 040704B0-ProductName Kolbrin
version 040704B0-ProductVersion $version
version 040704B0-FileDescription Kolbrin: Teilbarkeit im Pascalschen Dreieck
version 040704B0-FileVersion $version
version 040704B0-CompanyName Kolbrin developers
version 040704B0-LegalCopyright $(grep -m1 '^Copyright ' "$licence"), MIT licence
version 040704B0-OriginalFilename kolbrin.exe
version 040704B0-InternalName kolbrin
version Translation 0407 04b0
manifest dependency Microsoft.Windows.Common-Controls 6.0.0.0
manifest dpiAware true/pm
manifest dpiAwareness PerMonitorV2
manifest activeCodePage UTF-8
manifest supportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
manifest requestedExecutionLevel asInvoker
FIELDS
diff <(python3 "$(dirname "$0")/resource-fields.py" "$work/version" "$work/manifest" | sort) <(sort "$work/expected") \
    || fail "the resources' fields (<) differ from those expected (>)"

echo "PASS: $(basename "$exe") holds its icon in four sizes, version $version and its manifest"
