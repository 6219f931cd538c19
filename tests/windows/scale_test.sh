#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The real kornyavka.exe at Windows' display scales of 100 %, 125 % and 150 % (the desktop's DPI: 96, 120, 144):
# the toolkit scales the whole window, so its client area is the design's 609 × 463 times the scale, rounded.
# Alt+F4 ends each run with status 0. The prefix's scale is put back to 100 % at the end.
# Usage: scale_test.sh PROGRAM.exe; runs under under_wine.sh, which gives the X server and the prefix.
set -uo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}
trap 'set_dpi 96' EXIT

# The one visible menu, waiting up to 30 s for it (Wine may drop a window's first X window while it starts).
menu_window() {
    local window
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Корнявка$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

client_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

for setting in "96 609x463" "120 761x579" "144 914x695"; do
    read -r dpi expected <<<"$setting"
    set_dpi "$dpi"
    wine "$program" &
    pid=$!
    window=$(menu_window) || fail "no menu at $dpi dpi"
    size=$(client_size "$window")
    # The first size may be the one before the toolkit has applied its scale: give it a moment to settle.
    for _ in $(seq 50); do
        [ "$size" = "$expected" ] && break
        sleep 0.1
        size=$(client_size "$window")
    done
    [ "$size" = "$expected" ] || fail "at $dpi dpi the menu's client area is $size, not $expected"
    xdotool key --window "$window" alt+F4 2>/dev/null
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "Alt+F4 did not end the program at $dpi dpi"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "at $dpi dpi the program ended with status $status"
    echo "ok: at $dpi dpi the menu is $size"
done
