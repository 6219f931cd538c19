#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Drives the real program from outside, under its own X server: menu, variant 3, back, variant 3 again, exit.
# Usage: navigation_test.sh <kornyavka executable>; run under xvfb-run and dbus-run-session.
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

"$program" &
pid=$!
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

for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Выход did not end the program"
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "1 passed, 0 failed"
