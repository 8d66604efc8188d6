#!/usr/bin/env bash
# avx-only-in-avx-kernels.sh OBJDUMP OBJECT...
#
# The core's objects may use AVX instructions only inside the AVX kernel files
# (their names hold Avx2 or Avx512), and there only in functions of the file's
# anonymous namespace (or instances of templates for its types) and in the
# compiler's intrinsics, static in its headers, which an unoptimised build keeps
# as functions: nothing outside the file can call or share those. An inline function of a shared header
# compiled there with AVX would be a weak symbol that the linker may pick for the
# baseline path too; an AVX instruction anywhere else would stop the program on
# a processor without AVX.
set -euo pipefail
objdump=$1
shift

status=0
for object in "$@"; do
    # Each AVX instruction (a VEX or EVEX mnemonic, or a ymm, zmm or mask register)
    # with the function it is in.
    found=$("$objdump" -d -C --no-show-raw-insn "$object" | awk '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<")) }
        /^ *[0-9a-f]+:[ \t]+(v[a-z0-9]+|k[a-z]+[bwdq])[ \t]/ || /%[yz]mm[0-9]|%k[0-7]/ { print function_name }
    ' | sort | uniq -c)
    name=$(basename "$object")
    if [[ $name == *Avx2* || $name == *Avx512* ]]; then
        if [ -z "$found" ]; then
            echo "$name: no AVX instructions found; is $objdump reading it?"
            status=1
        fi
        outside=$(grep -v -e '(anonymous namespace)::' -e ' <_mm[0-9]*_[a-z0-9_]*(' <<<"$found" || true)
        if [ -n "$outside" ]; then
            echo "$name: AVX instructions in functions that other files may share:"
            echo "$outside"
            status=1
        fi
    elif [ -n "$found" ]; then
        echo "$name: AVX instructions outside the AVX kernels:"
        echo "$found"
        status=1
    fi
done
[ $status -ne 0 ] || echo "$# objects: AVX instructions only in the AVX kernels' own functions"
exit $status
