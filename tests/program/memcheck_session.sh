#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A scripted session of the real program under valgrind memcheck: all six variants opened, one run finished,
# reset, exit. Fails on any definite leak whose stack passes through the program's own code.
# Usage: memcheck_session.sh <kornyavka executable>; run under xvfb-run and dbus-run-session.
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$log" ] && tail -n 40 "$log" >&2
    exit 1
}

window_named() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3 # valgrind runs the program many times slower
}

option_at=("" "216 236" "296 236" "376 236" "216 276" "296 276" "376 276")

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40 --log-file="$log" "$program" &
pid=$!

menu=$(window_named "Корнявка") || fail "the menu did not appear"
for variant in 1 2 3 4 5 6; do
    read -r x y <<<"${option_at[$variant]}"
    click "$menu" "$x" "$y"
    window=$(window_named "Вариант $variant") || fail "Вариант $variant did not appear"
    if [ "$variant" -eq 6 ]; then
        for _ in $(seq 20); do
            click "$window" 544 80 # Command2, "е"
        done
    fi
    click "$window" 376 424 # Command4, "Повторить"
    window_named "Корнявка" >/dev/null || fail "the menu did not come back from Вариант $variant"
done
click "$menu" 376 236
window=$(window_named "Вариант 3") || fail "Вариант 3 did not appear again"
click "$window" 532 424 # Command3, "Выход"

status=0
timeout 120 tail --pid="$pid" -f /dev/null || fail "the program did not end"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# Every definite loss, with the stack that allocated it, then the totals.
awk '/are definitely lost/ { inside = 1 } inside { print } inside && /^==[0-9]+== *$/ { inside = 0 }' "$log"
grep -E 'definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY' "$log" || true
# A leak is ours when the frame that allocated it, the first one past the allocator, lies in the program itself.
ours=$(awk -v program="$program" '
    /are definitely lost/ { record = $0; inside = 1; next }
    inside && /(at|by) 0x/ && !/vgpreload/ && !judged { judged = 1; mine = index($0, program) > 0 }
    inside && /^==[0-9]+== *$/ { if (mine) print record; inside = 0; judged = 0; mine = 0; next }
    inside { record = record "\n" $0 }' "$log")
[ -z "$ours" ] || fail "definite leaks from the program's code:"$'\n'"$ours"
echo "1 passed, 0 failed"
