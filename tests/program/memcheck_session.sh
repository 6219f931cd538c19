#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A scripted session of the real program under valgrind memcheck: all six variants opened, one run finished,
# reset, exit. Fails on any definite leak whose stack passes through the program's own code, at whatever depth.
# Usage: memcheck_session.sh <kornyavka executable>; run under xvfb-run and dbus-run-session, with
# KORNYAVKA_CONTROL_PLACES naming the build's file of the controls' places.
set -euo pipefail
program=$(realpath "$1")
sources=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/program_support.sh"
log=$(mktemp)
pid=
trap 'end_process "$pid" 30; rm -f "$log"' EXIT

fail() {
    [ -s "$log" ] && tail -n 40 "$log" >&2
    abort_cases "$@"
}

# valgrind runs the program many times slower: each press is given time to be taken.
press_slowly() {
    press "$@"
    sleep 0.3
}

# Full source paths, so that a frame of the program's own code is known by its file where there is debug information
# (without it, a frame names the executable). The losses of third-party code that are known and explained are
# suppressed (memcheck.supp).
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=60 --fullpath-after= \
    --suppressions="$(dirname "$0")/memcheck.supp" --log-file="$log" "$program" &
pid=$!

menu=$(window_named "Корнявка" 60) || fail "the menu did not appear"
for variant in 1 2 3 4 5 6; do
    press_slowly "$menu" "Menu_Option$variant"
    window=$(window_named "Вариант $variant" 60) || fail "Вариант $variant did not appear"
    if [ "$variant" -eq 6 ]; then
        for _ in $(seq 20); do
            press_slowly "$window" Variant6_Command2 # "е"
        done
    fi
    press_slowly "$window" "Variant${variant}_Command4" # "Повторить"
    window_named "Корнявка" 60 >/dev/null || fail "the menu did not come back from Вариант $variant"
done
press_slowly "$menu" Menu_Option3
window=$(window_named "Вариант 3" 60) || fail "Вариант 3 did not appear again"
press_slowly "$window" Variant3_Command3 # "Выход"
expect_end "$pid" "Выход" 0 120
pid=

# Every definite loss, with the stack that allocated it, then the totals.
awk '/are definitely lost/ { inside = 1 } inside { print } inside && /^==[0-9]+== *$/ { inside = 0 }' "$log"
grep -E 'definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY' "$log" || true
# A leak is ours when any frame of the stack that allocated it, not only the first past the allocator, lies in the
# program: in the executable, or in a source file of this tree.
ours=$(awk -v program="(in $program)" -v sources="($sources/" '
    /are definitely lost/ { record = $0; inside = 1; mine = 0; next }
    inside && /(at|by) 0x/ && (index($0, program) || index($0, sources)) { mine = 1 }
    inside && /^==[0-9]+== *$/ { if (mine) print record; inside = 0; next }
    inside { record = record "\n" $0 }' "$log")
[ -z "$ours" ] || fail "definite leaks through the program's code:"$'\n'"$ours"
case_passed "a whole session under valgrind, with no definite leak through the program's code"
end_of_cases
