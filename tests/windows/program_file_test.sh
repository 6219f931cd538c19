#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The one file a teacher copies to a USB stick: a windowed program (no console window), stripped, hardened as a
# movable image with data that cannot run, carrying its version resource, and importing only the DLLs every Windows
# has: no compiler runtime (libstdc++, libgcc, winpthread) and no Qt DLL beside it.
# Usage: program_file_test.sh OBJDUMP PROGRAM.exe VERSION
set -euo pipefail
objdump=$1
program=$2
version=$3
source "$(dirname "$0")/../support/cases.sh"

# Each check is a case of its own; a failed one does not stop the others.
fail() {
    case_result "$(basename "$program")" "" "$*"
}

headers=$("$objdump" -p "$program")
grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" || fail "$program is not a windowed program"
for flag in DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA; do
    grep -Eq "^[[:space:]]+$flag\$" <<<"$headers" || fail "$program lacks $flag"
done
"$objdump" -t "$program" | grep -qx 'no symbols' || fail "$program is not stripped"
# The version resource's texts are UTF-16, as strings -el reads them.
strings -el "$program" | grep -A1 -x FileVersion | grep -qx "$version" || fail "$program carries no file version $version"

# Windows' own DLLs that a Qt Widgets program may import, and the API sets Windows resolves itself.
system_dlls='^(advapi32|authz|comctl32|comdlg32|d3d9|d3d11|d3d12|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|winspool\.drv|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)(\.dll)?$'
mapfile -t imported < <(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
[ "${#imported[@]}" -gt 0 ] || fail "$program has no import table"
for dll in "${imported[@]}"; do
    [[ $dll =~ $system_dlls ]] || fail "$program imports $dll, which Windows does not have"
done
[ "$failed" -eq 0 ] && case_passed "a stripped, hardened windowed program $version importing ${#imported[@]} DLLs, all Windows' own"
end_of_cases
