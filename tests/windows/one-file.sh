#!/usr/bin/env bash
# Each program is one file: it imports no DLL but Windows' own, so it runs from
# anywhere on a Windows without the compiler's C++, GCC or thread runtimes.
#
# usage: one-file.sh PROGRAM.EXE...
set -euo pipefail
windows_own='^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleacc|oleaut32|shell32|user32|uxtheme)\.dll$'
for program in "$@"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ { print tolower($3) }')
    [ -n "$dlls" ] || { echo "FAIL: $program imports nothing, which no Windows program does" >&2; exit 1; }
    foreign=$(grep -Ev "$windows_own" <<<"$dlls" || true)
    [ -z "$foreign" ] || { echo "FAIL: $(basename "$program") needs $(echo $foreign)" >&2; exit 1; }
    echo "PASS: $(basename "$program") imports only $(echo $dlls)"
done
