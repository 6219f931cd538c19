#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Drives the real program from outside, under its own X server: menu, variant 3, back, variant 3 again, exit; double
# and triple clicks on the menu, and presses queued for a window that the first of them hides. Under a window
# manager, also the close button of each window's frame, which ends the program like "Выход".
# Usage: navigation_test.sh <kornyavka executable>; run under xvfb-run and dbus-run-session, optionally under
# with_openbox.sh, with KORNYAVKA_CONTROL_PLACES naming the build's file of the controls' places.
set -euo pipefail
program=$1
source "$(dirname "$0")/program_support.sh"

# A left click on the close button at the right end of the frame's title bar.
click_close_button() {
    local x y width right top
    IFS=, read -r x y <<<"$(place_of "$1")"
    width=$(size_of "$1")
    read -r _ right top _ <<<"$(frame_of "$1")"
    xdotool mousemove $((x + ${width%x*} + right - 10)) $((y - top / 2)) click 1
}

pid=
start() {
    "$program" &
    pid=$!
}
trap 'end_process "$pid"' EXIT

start
menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3"
shown "Корнявка" && fail "the menu is still on show beside Вариант 3"

press "$variant" Variant3_Command4 # "Повторить"
window_named "Корнявка" >/dev/null || fail "Повторить did not bring the menu back"
shown "Вариант 3" && fail "Вариант 3 is still on show beside the menu"

press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 again"
press "$variant" Variant3_Command3 # "Выход"
expect_end "$pid" "Выход"
case_passed "the menu, Вариант 3, Повторить and Выход"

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

# The colour at the centre of a variant window's progress square k (0 to 19). Usage: square_colour WINDOW N K
square_colour() {
    centre_of "Variant$2_Shape1_$3"
    pixel_of "$1" "$centre_x" "$centre_y"
}
White=255,255,255

square_answered() {
    [ "$(square_colour "$@" 0)" != "$White" ]
}

# A pupil's double click on an option (two presses 120 ms apart, 4 px inside the right-hand end of its click area),
# and a triple click (100 ms apart): the first press opens the variant where the menu was, and the others land on its
# button «а», which must take no answer. Then one click on «и» answers the first item: its square changes colour, and
# the second stays white.
start
menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
for number_clicks in 3,2 6,2 3,3 6,3; do
    IFS=, read -r number clicks <<<"$number_clicks"
    box_of "Menu_Option$number"
    x=$((box_left + box_width - 4)) y=$((box_top + box_height / 2))
    box_of "Variant${number}_Command5"
    if [ "$x" -lt "$box_left" ] || [ "$x" -ge $((box_left + box_width)) ] || [ "$y" -lt "$box_top" ] ||
        [ "$y" -ge $((box_top + box_height)) ]; then
        fail "the second press at $x,$y would miss «а» of Вариант $number"
    fi
    IFS=, read -r left top <<<"$(place_of "$menu")"
    xdotool mousemove $((left + x)) $((top + y)) click --repeat "$clicks" --delay $((clicks == 2 ? 120 : 100)) 1
    variant=$(window_named "Вариант $number") || fail "$clicks clicks on option $number did not bring up Вариант $number"
    press "$variant" "Variant${number}_Command1" # «и»
    poll 5 square_answered "$variant" "$number" || fail "Вариант $number: the click on «и» answered nothing"
    second=$(square_colour "$variant" "$number" 1)
    [ "$second" = "$White" ] || fail "Вариант $number: $clicks clicks on option $number gave an answer (second square $second)"
    press "$variant" "Variant${number}_Command4" # "Повторить"
    menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back from Вариант $number"
done
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3 after the double clicks"
press "$variant" Variant3_Command3
expect_end "$pid" "Выход after the double clicks"
case_passed "double clicks on the options"

painted() {
    local colour
    colour=$(square_colour "$@" 0)
    [ "$colour" = "$White" ] || [ "$colour" = 0,255,0 ] || [ "$colour" = 255,0,0 ]
}

# Presses queued while the program is stopped, as on a machine too busy to take them: "Повторить", then «а» or
# "Выход" of the same window. The window hides at the first; the second reaches it hidden and must do nothing:
# chosen again, the window shows its first square white (once it is painted), and the program runs on.
start
menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
for control in Command5 Command3; do
    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3 before the queued presses"
    kill -STOP "$pid"
    press "$variant" Variant3_Command4
    press "$variant" "Variant3_$control"
    kill -CONT "$pid"
    menu=$(window_named "Корнявка") || fail "the queued press on Повторить did not bring the menu back"
    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 after the queued presses"
    running "$pid" || fail "a press on $control queued for the hidden Вариант 3 ended the program"
    poll 5 painted "$variant" 3 || fail "Вариант 3 was not painted after the queued presses"
    first=$(square_colour "$variant" 3 0)
    [ "$first" = "$White" ] || fail "a press on $control queued for the hidden Вариант 3 answered (first square $first)"
    press "$variant" Variant3_Command4
    menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back after the queued presses"
done
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3 after the queued presses"
press "$variant" Variant3_Command3
expect_end "$pid" "Выход after the queued presses"
case_passed "presses queued for a hidden window"

if under_window_manager; then
    start
    menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
    click_close_button "$menu"
    expect_end "$pid" "the close button of the menu's frame"
    case_passed "the close button of the menu's frame"

    start
    menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "option 3 did not bring up Вариант 3"
    click_close_button "$variant"
    expect_end "$pid" "the close button of Вариант 3's frame"
    case_passed "the close button of Вариант 3's frame"
fi
pid=
end_of_cases
