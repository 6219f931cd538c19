#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A window the pupil moved comes back exactly where it was left: the menu and "Вариант 3", each moved, sent away and
# brought back, twice. Under a window manager the windows are dragged with Alt and the left button, as a pupil does;
# on a bare X server they are moved with xdotool. Places are the client area's on the screen, as the server has them.
# Usage: placement_test.sh <kornyavka executable>; run under xvfb-run and dbus-run-session, optionally under
# with_openbox.sh.
set -euo pipefail
program=$1
passed=0
failed=0

check() {
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $1: at $2, expected $3" >&2
        failed=$((failed + 1))
    fi
}

abort() {
    echo "FAIL: $*" >&2
    echo "$passed passed, $((failed + 1)) failed"
    exit 1
}

window_named() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# The client area's top-left corner on the screen, as "x,y".
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x "," y }'
}

# The place once it has settled at the expected one, or whatever it is after 3 s: a window manager may place a
# newly mapped window in more than one step.
settled_place_of() {
    local place
    for _ in $(seq 60); do
        place=$(place_of "$1")
        [ "$place" = "$2" ] && break
        sleep 0.05
    done
    echo "$place"
}

# The place once two readings 0.2 s apart agree, for a window whose place is not known in advance.
steady_place_of() {
    local place last=""
    for _ in $(seq 15); do
        place=$(place_of "$1")
        [ "$place" = "$last" ] && break
        last=$place
        sleep 0.2
    done
    echo "$place"
}

offset() {
    local x y
    IFS=, read -r x y <<<"$1"
    echo "$((x + $2)),$((y + $3))"
}

under_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Moves a window by (dx, dy) and prints its new place.
move_by() {
    local window=$1 dx=$2 dy=$3 from x y
    from=$(place_of "$window")
    IFS=, read -r x y <<<"$from"
    if under_window_manager; then
        # Inside the window, away from its controls; each step apart, as a hand moves.
        x=$((x + 20)) y=$((y + 450))
        xdotool mousemove "$x" "$y"
        xdotool keydown alt
        sleep 0.1
        xdotool mousedown 1
        sleep 0.1
        xdotool mousemove $((x + dx / 2)) $((y + dy / 2))
        sleep 0.1
        xdotool mousemove $((x + dx)) $((y + dy))
        sleep 0.1
        xdotool mouseup 1
        xdotool keyup alt
    else
        xdotool windowmove --sync "$window" $((x + dx)) $((y + dy))
    fi
    settled_place_of "$window" "$(offset "$from" "$dx" "$dy")" >/dev/null
    place_of "$window"
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

menu=$(window_named "Корнявка") || abort "no window titled Корнявка"
first=$(steady_place_of "$menu")
expected_menu=$first
expected_variant=""
for round in 1 2; do
    wanted=$(offset "$(place_of "$menu")" $((70 * round)) $((50 * round)))
    moved=$(move_by "$menu" $((70 * round)) $((50 * round)))
    [ "$moved" = "$wanted" ] || abort "round $round: the menu could not be moved (at $moved, wanted $wanted)"
    expected_menu=$moved

    click "$menu" 376 236 # Option3
    variant=$(window_named "Вариант 3") || abort "round $round: option 3 did not bring up Вариант 3"
    if [ -z "$expected_variant" ]; then
        # Its first showing is the window system's own choice, the same as the menu's, the same size, got.
        check "Вариант 3 first shown" "$(settled_place_of "$variant" "$first")" "$first"
    else
        check "round $round: Вариант 3 back" "$(settled_place_of "$variant" "$expected_variant")" "$expected_variant"
    fi
    wanted=$(offset "$(place_of "$variant")" $((90 * round)) $((60 * round)))
    expected_variant=$(move_by "$variant" $((90 * round)) $((60 * round)))
    [ "$expected_variant" = "$wanted" ] || abort "round $round: Вариант 3 could not be moved (at $expected_variant, wanted $wanted)"

    click "$variant" 376 424 # Command4, "Повторить"
    menu=$(window_named "Корнявка") || abort "round $round: Повторить did not bring the menu back"
    check "round $round: the menu back" "$(settled_place_of "$menu" "$expected_menu")" "$expected_menu"

    click "$menu" 376 236
    variant=$(window_named "Вариант 3") || abort "round $round: option 3 did not open Вариант 3 again"
    check "round $round: Вариант 3 back" "$(settled_place_of "$variant" "$expected_variant")" "$expected_variant"
    click "$variant" 376 424
    menu=$(window_named "Корнявка") || abort "round $round: Повторить did not bring the menu back"
done

check "the menu back at the end" "$(settled_place_of "$menu" "$expected_menu")" "$expected_menu"
kill "$pid"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
