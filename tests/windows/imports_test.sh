#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A Windows program that runs from a USB stick imports only the DLLs every Windows has: no compiler runtime
# (libstdc++, libgcc, winpthread) and no Qt DLL beside it. Reads the import table and fails on any other DLL.
# Usage: imports_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

# Windows' own DLLs that a Qt Widgets program may import, and the API sets Windows resolves itself.
system_dlls='^(advapi32|authz|comctl32|comdlg32|d3d9|d3d11|d3d12|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|winspool\.drv|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)(\.dll)?$'

mapfile -t imported < <("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z')
[ "${#imported[@]}" -gt 0 ] || { echo "FAIL: $program has no import table" >&2; exit 1; }
status=0
for dll in "${imported[@]}"; do
    if ! [[ $dll =~ $system_dlls ]]; then
        echo "FAIL: $program imports $dll, which Windows does not have" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "ok: ${#imported[@]} DLLs imported, all Windows' own: ${imported[*]}"
exit "$status"
