#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Drives the real program from outside, under its own X server: menu, variant 3, back, variant 3 again, exit. Under a
# window manager, also the close button of each window's frame, which ends the program like "Выход".
# Usage: navigation_test.sh <kornyavka executable>; run under xvfb-run and dbus-run-session, optionally under
# with_openbox.sh.
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one visible window with exactly this title, waiting up to 10 s for it.
window_named() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

shown() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Clicks at window-relative pixels; the design places controls in pixels from the client area's corner.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

under_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A left click on the close button at the right end of the frame's title bar: the frame's extents on the client's
# sides are in _NET_FRAME_EXTENTS (left, right, top, bottom).
click_close_button() {
    local x y width right top
    read -r x y width < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } END { print x, y, w }')
    read -r right top < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' | awk '{ print $2, $3 }')
    xdotool mousemove $((x + width + right - 10)) $((y - top / 2)) click 1
}

# Waits up to 5 s for the program to end and checks it ended with status 0.
expect_end() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not end the program"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}

start() {
    "$program" &
    pid=$!
}

start
trap 'kill "$pid" 2>/dev/null || true' EXIT

menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
click "$menu" 376 236 # Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3"
shown "Корнявка" && fail "the menu is still on show beside Вариант 3"

click "$variant" 376 424 # Command4, "Повторить"
window_named "Корнявка" >/dev/null || fail "Повторить did not bring the menu back"
shown "Вариант 3" && fail "Вариант 3 is still on show beside the menu"

click "$menu" 376 236
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 again"
click "$variant" 532 424 # Command3, "Выход"
expect_end "Выход"
passed=1

# The colour of a window's pixel at client-relative (x, y), as "r,g,b", read from the X server.
pixel_of() {
    xwd -silent -id "$1" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
header, order, bpp, line, ncolours = h[0], h[7], h[11], h[12], h[19]
x, y = int(sys.argv[1]), int(sys.argv[2])
at = header + 12 * ncolours + y * line + x * bpp // 8
value = int.from_bytes(data[at:at + bpp // 8], "little" if order == 0 else "big")
print("%d,%d,%d" % ((value >> 16) & 255, (value >> 8) & 255, value & 255))' "$2" "$3"
}

# The centre of the progress square k (0 to 19) in a variant window's client area.
square_x() { echo $((56 + 24 * $1 + 12)); }
SquareY=316
White=255,255,255

# A pupil's double click on an option (two presses 120 ms apart at the right-hand end of its click area): the first
# press opens the variant where the menu was, and the second lands on its button «а», which must take no answer.
# Then one click on «и» answers the first item: its square changes colour, and the second stays white.
start
menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
for choice in "3 236" "6 276"; do
    read -r number y <<<"$choice"
    read -r left top < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    xdotool mousemove $((left + 405)) $((top + y)) click --repeat 2 --delay 120 1
    variant=$(window_named "Вариант $number") || fail "a double click on option $number did not bring up Вариант $number"
    click "$variant" 560 180 # Command1, «и»
    for _ in $(seq 100); do
        [ "$(pixel_of "$variant" "$(square_x 0)" "$SquareY")" != "$White" ] && break
        sleep 0.05
    done
    [ "$(pixel_of "$variant" "$(square_x 0)" "$SquareY")" != "$White" ] || fail "Вариант $number: the click on «и» answered nothing"
    second=$(pixel_of "$variant" "$(square_x 1)" "$SquareY")
    [ "$second" = "$White" ] || fail "Вариант $number: the double click on option $number gave an answer (second square $second)"
    click "$variant" 376 424 # Command4, "Повторить"
    menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back from Вариант $number"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
passed=$((passed + 1))

if under_window_manager; then
    start
    menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
    click_close_button "$menu"
    expect_end "the close button of the menu's frame"

    start
    menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
    click "$menu" 376 236
    variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3"
    click_close_button "$variant"
    expect_end "the close button of Вариант 3's frame"
    passed=$((passed + 2))
fi
trap - EXIT
echo "$passed passed, 0 failed"
