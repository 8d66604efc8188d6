#!/usr/bin/env bash
# The MSI as a Windows user meets it, in a Wine prefix of its own on a private X
# server with a window manager: a quiet install puts the program and its licence
# in Program Files\Kolbrin, a Start-menu shortcut that starts the program (its
# window shows with Kolbrin's icon, Esc ends it with 0), and an entry in Apps &
# features with name, version, publisher, help link and the program's icon.
# Installing it again changes nothing; a later version built from the same source
# replaces it in place and refuses to be replaced by it; a quiet removal leaves
# no file, folder or registry value naming Kolbrin behind.
#
# usage: msi.sh MSI WXS STAGE_DIR ICO VERSION HOMEPAGE
set -euo pipefail
msi=$1 wxs=$2 stage=$3 ico=$4 version=$5 homepage=$6

. "$(dirname "$0")/../lib/x-session.sh"

export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No offers to install Mono or Gecko, which would wait for an answer, and no
# menu entries written into this machine's own desktop menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

start_xvfb
start_jwm
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
drive_c=$WINEPREFIX/drive_c
folder=$drive_c/Program\ Files/Kolbrin

# The paths below C: and the registry lines that name Kolbrin, leaving out the
# folder in which Windows Installer keeps the packages it installed: Windows has
# it from the start, Wine makes it at the first install.
snapshot() {
    find "$drive_c" | grep -vxF "$drive_c/windows/Installer" | sort
    wineserver -w
    grep -i kolbrin "$WINEPREFIX"/*.reg || true
}
snapshot >"$work/before"

# usage: msiexec /i|/x MSI, with exit code that of msiexec, which writes its log
# to $work/msiexec.log
msiexec() {
    rm -f "$work/msiexec.log"
    wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$work/msiexec.log")"
}

# Fails with the errors and the end of msiexec's log, which say what went wrong.
msi_fail() {
    if [ -f "$work/msiexec.log" ]; then
        echo "msiexec's log, its errors and its end:"
        tr -d '\000\r' <"$work/msiexec.log" | grep -iE 'error|fail|return value [^1]' | tail -n 20
        tr -d '\000\r' <"$work/msiexec.log" | tail -n 3
    else
        echo "msiexec wrote no log"
    fi >&2
    fail "$@"
}

# "KEY|NAME|VALUE" for each value below a registry key.
registry() {
    wine reg query "$1" /s | tr -d '\r' | awk -F '    ' '/^HKEY/ { key = $0 } NF == 4 { print key "|" $2 "|" $4 }'
}

# The installed program, its shortcut and its entry in Apps & features.
check_installed() {
    local expected_version=$1
    diff <(ls "$folder") <(printf '%s\n' LICENSE.txt kolbrin.exe) || fail "Program Files\\Kolbrin holds (<), not (>)"
    cmp -s "$folder/kolbrin.exe" "$stage/kolbrin.exe" || fail "the installed program differs from the packaged one"
    cmp -s "$folder/LICENSE.txt" "$stage/LICENSE.txt" || fail "the installed licence differs from the packaged one"

    # Windows puts a shortcut for all users into ProgramData's Start menu; Wine's
    # Windows Installer puts it into the user's own, so either will do here.
    mapfile -t shortcuts < <(find "$drive_c" -name '*.lnk' -path '*/Start Menu/Programs/*' -iname '*kolbrin*')
    [ ${#shortcuts[@]} -eq 1 ] || fail "not one Start-menu shortcut but: ${shortcuts[*]}"
    [ "$(basename "${shortcuts[0]}")" = Kolbrin.lnk ] || fail "the shortcut is ${shortcuts[0]}"
    shortcut=${shortcuts[0]}

    registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' >"$work/uninstall"
    mapfile -t entries < <(awk -F '|' '$2 == "DisplayName" && $3 == "Kolbrin" { print $1 }' "$work/uninstall")
    [ ${#entries[@]} -eq 1 ] || fail "${#entries[@]} entries for Kolbrin in Apps & features"
    while IFS='|' read -r name value; do
        # Through the environment: -v would read the key's backslashes as escapes.
        actual=$(key="${entries[0]}" name="$name" \
            awk -F '|' '$1 == ENVIRON["key"] && $2 == ENVIRON["name"] { print $3 }' "$work/uninstall")
        [ "$actual" = "$value" ] || fail "Apps & features shows $name '$actual', not '$value'"
    done <<TABLE
DisplayName|Kolbrin
DisplayVersion|$expected_version
Publisher|Kolbrin developers
HelpLink|$homepage
URLInfoAbout|$homepage
NoModify|0x1
TABLE
    # Apps & features takes an installed product's icon from its registration.
    icon=$(registry 'HKLM\Software\Classes\Installer\Products' \
        | awk -F '|' '$2 == "ProductName" && $3 == "Kolbrin" { key = $1 } $2 == "ProductIcon" { icon[$1] = $3 }
                      END { print icon[key] }')
    [ -n "$icon" ] || fail "the product has no icon for Apps & features"
    cmp -s "$(winepath -u "$icon")" "$ico" || fail "the icon for Apps & features, $icon, is not Kolbrin's"
    # The shortcut shows that icon too: the .lnk names it, in UTF-16.
    strings -e l "$shortcut" | grep -qF "$icon" || fail "the shortcut does not name the icon $icon"
}

# Nothing of the program left: the same files and folders as before it came, and
# no registry value that names it.
check_removed() {
    diff "$work/before" <(snapshot) || fail "the removal left (>) or took (<) these behind"
}

msiexec /i "$msi" || msi_fail "msiexec /i ended with $?"
check_installed "$version"

# The shortcut opened as the Start menu does; start only finds it by its C: path.
windows_shortcut=C:$(tr / '\\' <<<"${shortcut#"$drive_c"}")
wine start /wait "$windows_shortcut" &
app=$!
pids+=("$app")
wait_for xdotool search --onlyvisible --name '^Kolbrin$' >/dev/null || fail "the shortcut showed no window named Kolbrin"
window=$(xdotool search --onlyvisible --name '^Kolbrin$' | head -n 1)

# The window's icons, which the taskbar and Alt+Tab show, are those of the .ico,
# at least the 32-pixel one.
mkdir "$work/window-icons" "$work/ico"
icotool --extract --output="$work/ico" "$ico"
sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | python3 "$(dirname "$0")/window-icons.py" "$work/window-icons") \
    || fail "the window has no icon"
grep -qx 32x32 <<<"$sizes" || fail "the window has no 32-pixel icon, only: $sizes"
for size in $sizes; do
    differing=$(compare -metric AE -size "$size" -depth 8 "rgba:$work/window-icons/$size.rgba" \
        "$work/ico/"*"_${size}x32.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "the window's $size icon is not Kolbrin's ($differing pixels differ)"
done

xdotool windowactivate --sync "$window"
esc_ends_program "$app"

msiexec /i "$msi" || msi_fail "installing the same MSI again ended with $?"
check_installed "$version"

msiexec /x "$msi" || msi_fail "msiexec /x ended with $?"
check_removed

# A later version: the same source with the last number one higher.
later=${version%.*}.$(( ${version##*.} + 1 ))
(cd "$stage" && wixl --arch x64 --define Version="$later" --output "$work/later.msi" "$wxs")
msiexec /i "$msi" || msi_fail "msiexec /i ended with $?"
msiexec /i "$work/later.msi" || msi_fail "installing version $later over $version ended with $?"
check_installed "$later"
msiexec /i "$msi" && fail "version $version installed over $later"
check_installed "$later"
msiexec /x "$work/later.msi" || msi_fail "msiexec /x of version $later ended with $?"
check_removed

echo "PASS: installed, started from its shortcut, installed again, upgraded to $later in place and removed without a trace"
