#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A start that cannot open a window says why in Russian, in a message box of the program's (a windowed program has
# no terminal), and not in the toolkit's English one; OK ends the program with status 1. A platform asked for that
# is there starts the program as usual. Wine passes WINEQT_QPA_PLATFORM to Windows programs as QT_QPA_PLATFORM.
# Usage: start_up_test.sh PROGRAM.exe; runs under under_wine.sh, which gives the X server and the prefix.
set -uo pipefail
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The visible windows titled exactly so, waiting up to 30 s for the first (Wine may drop a window's first X window).
windows_named() {
    local found
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

client_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

expect_end() {
    local status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "$1 did not end the program"
    wait "$pid" || status=$?
    [ "$status" -eq "$2" ] || fail "$1: the program ended with status $status, not $2"
}

# A platform the program does not have: CASE, how it is asked for, and the words that name where.
for case in "environment|env WINEQT_QPA_PLATFORM=nonsense wine $program|в QT_QPA_PLATFORM" \
    "argument|wine $program -platform nonsense|в параметре -platform"; do
    IFS='|' read -r name command where <<<"$case"
    $command 2>"$errors" &
    pid=$!
    box=$(windows_named "Корнявка" | head -n 1) || fail "$name: no window titled Корнявка"
    [ "$(client_size "$box")" != 609x463 ] || fail "$name: the menu came up instead of a message"
    xdotool search --onlyvisible --name '^kornyavka$' >/dev/null 2>&1 && fail "$name: the toolkit's own message box is on show"
    grep -qF "Корнявке не найден модуль Qt «nonsense», названный $where." "$errors" ||
        fail "$name: the message names no missing plug-in: $(cat "$errors")"
    xdotool key --window "$box" Return 2>/dev/null
    expect_end "$name: OK in the message box" 1
    echo "ok: a platform asked for by $name that is not there: a Russian message box, then status 1"
done

# The platform that is there, asked for by name (in another case): the menu, and Alt+F4 ends it with status 0.
env WINEQT_QPA_PLATFORM=Windows wine "$program" &
pid=$!
menu=$(windows_named "Корнявка" | head -n 1) || fail "no menu with the platform asked for by name"
for _ in $(seq 50); do
    [ "$(client_size "$menu")" = 609x463 ] && break
    sleep 0.1
done
[ "$(client_size "$menu")" = 609x463 ] || fail "the window on show is $(client_size "$menu"), not the menu"
xdotool key --window "$menu" alt+F4 2>/dev/null
expect_end "Alt+F4" 0
echo "ok: the platform that is there, asked for by name, starts the program"
