#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The real kornyavka.exe at Windows' display scales of 100 %, 125 % and 150 % (the desktop's DPI: 96, 120, 144):
# the toolkit scales the whole window, so its client area is the menu's, as the host build's windows have it, times
# the scale, rounded.
# Alt+F4 ends each run with status 0. The prefix's scale is put back to 100 % at the end.
# Usage: scale_test.sh PROGRAM.exe; runs under under_wine.sh, which gives the X server and the prefix.
set -uo pipefail
program=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_windows.sh"

set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}
trap 'set_dpi 96' EXIT

box_of Menu
for dpi in 96 120 144; do
    expected=$(((box_width * dpi + 48) / 96))x$(((box_height * dpi + 48) / 96))
    set_dpi "$dpi"
    wine "$program" &
    pid=$!
    window=$(window_named "Корнявка" "$WineWindowSeconds") || fail "no menu at $dpi dpi"
    size=$(settled 5 size_of "$window" "$expected")
    [ "$size" = "$expected" ] || fail "at $dpi dpi the menu's client area is $size, not $expected"
    xdotool key --window "$window" alt+F4 2>/dev/null
    expect_end "$pid" "Alt+F4 at $dpi dpi" 0 "$WineEndSeconds"
    case_passed "at $dpi dpi the menu is $size"
done
end_of_cases
