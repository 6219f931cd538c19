#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A copy of the program started while others run shows its menu where the pupil sees it beside theirs: not over any
# of them (the top of each, frame and title, stays in sight) and whole on the screen. Three copies are started, then
# the first ends and a fourth takes its place, which is free again.
# Usage: second_copy_test.sh PROGRAM [WRAPPER...]; run under xvfb-run (under Wine: under_wine.sh with wine as the
# wrapper), on a screen of 1280 × 1024.
set -uo pipefail
program=$1
shift
wrapper=("$@")
source "$(dirname "$0")/program_support.sh"

pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do
        end_process "$pid"
    done
}
trap finish EXIT

# The menus on show, by copy, and their client areas as "x y width height".
menus=()
declare -A area

_new_menu() {
    local window
    for window in $(xdotool search --onlyvisible --name '^Корнявка$' 2>/dev/null); do
        [[ " ${menus[*]} " == *" $window "* ]] || {
            new_menu=$window
            return 0
        }
    done
    return 1
}

# The client area, as "x,y WIDTHxHEIGHT", once two looks a moment apart agree: a window manager may place a new
# window in steps.
_steady() {
    local before
    before="$(place_of "$1") $(size_of "$1")"
    sleep 0.3
    steady_area="$(place_of "$1") $(size_of "$1")"
    [ "$steady_area" = "$before" ]
}

# Starts one more copy and waits for a menu none of the others shows; checks it against every other menu on show.
start_copy() {
    local name=$1 problems=() other
    "${wrapper[@]}" "$program" >/dev/null 2>&1 </dev/null &
    pids+=($!)
    new_menu=
    if ! poll 60 _new_menu; then
        case_result "$name" "" "no menu of its own within 60 s"
        return
    fi
    steady_area=
    poll 5 _steady "$new_menu" || true
    IFS=' ,x' read -r x y width height <<<"$steady_area"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1280 ] && [ $((y + height)) -le 1024 ] ||
        problems+=("its menu at $steady_area is not whole on the screen")
    for other in "${menus[@]}"; do
        [ -n "${area[$other]:-}" ] || continue
        IFS=' ,x' read -r ox oy _ _ <<<"${area[$other]}"
        local dx=$((x > ox ? x - ox : ox - x)) dy=$((y > oy ? y - oy : oy - y))
        [ "$dx" -ge 20 ] || [ "$dy" -ge 20 ] || problems+=("its menu at $x,$y covers the top of the menu at $ox,$oy")
    done
    menus+=("$new_menu")
    area[$new_menu]=$steady_area
    case_result "$name" "" "${problems[@]}"
}

start_copy "the first copy"
start_copy "a second copy beside the first"
start_copy "a third copy beside both"
# The first copy ends: its menu goes, and a new copy may take its number and its place.
end_process "${pids[0]}"
poll 10 test -z "$(xdotool search --onlyvisible --name '^Корнявка$' 2>/dev/null | grep -x "${menus[0]}")" || true
# The X server may give the next copy's windows the ids the ended one had.
unset 'area[${menus[0]}]'
menus=("${menus[@]:1}")
start_copy "a fourth copy, the first ended, beside the other two"

end_of_cases
