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

here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_windows.sh"
# The menu's client area, as the host build's windows have it.
box_of Menu
menu_size=${box_width}x$box_height

# A platform the program does not have: CASE, how it is asked for, and the words that name where.
for case in "environment|env WINEQT_QPA_PLATFORM=nonsense wine $program|в QT_QPA_PLATFORM" \
    "argument|wine $program -platform nonsense|в параметре -platform"; do
    IFS='|' read -r name command where <<<"$case"
    $command 2>"$errors" &
    pid=$!
    box=$(window_named "Корнявка" "$WineWindowSeconds") || fail "$name: no window titled Корнявка"
    [ "$(size_of "$box")" != "$menu_size" ] || fail "$name: the menu came up instead of a message"
    xdotool search --onlyvisible --name '^kornyavka$' >/dev/null 2>&1 && fail "$name: the toolkit's own message box is on show"
    grep -qF "Корнявка не нашла модуль Qt «nonsense», указанный $where." "$errors" ||
        fail "$name: the message names no missing plug-in: $(cat "$errors")"
    xdotool key --window "$box" Return 2>/dev/null
    expect_end "$pid" "$name: OK in the message box" 1 "$WineEndSeconds"
    case_passed "a platform asked for by $name that is not there: a Russian message box, then status 1"
done

# The platform that is there, asked for by name (in another case): the menu, and Alt+F4 ends it with status 0.
env WINEQT_QPA_PLATFORM=Windows wine "$program" &
pid=$!
menu=$(window_named "Корнявка" "$WineWindowSeconds") || fail "no menu with the platform asked for by name"
size=$(settled 5 size_of "$menu" "$menu_size")
[ "$size" = "$menu_size" ] || fail "the window on show is $size, not the menu"
xdotool key --window "$menu" alt+F4 2>/dev/null
expect_end "$pid" "Alt+F4" 0 "$WineEndSeconds"
case_passed "the platform that is there, asked for by name, starts the program"
end_of_cases
