#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# A window the pupil moved comes back exactly where it was left: the menu and "Вариант 3", each moved, sent away and
# brought back, twice. Under a window manager the windows are dragged with Alt and the left button, as a pupil does;
# on a bare X server they are moved with xdotool. Places are the client area's on the screen, as the server has them.
# A window maximised by the window manager is sent away and brought back, then restored.
# A window left partly off the screen comes back there too. A second run leaves the windows where the window manager
# first puts them, maximises them there, hides them while minimised, restarts the window manager, and makes the screen
# smaller.
# Usage: placement_test.sh [--window-manager icewm|fluxbox] <kornyavka executable>; run under xvfb-run and
# dbus-run-session, optionally under with_openbox.sh, or with the named window manager, which the test starts itself;
# KORNYAVKA_CONTROL_PLACES names the build's file of the controls' places.
set -euo pipefail
source "$(dirname "$0")/program_support.sh"
window_manager=""
if [ "$1" = --window-manager ]; then
    window_manager=$2
    shift 2
fi
program=$1

check() {
    local problems=()
    [ "$2" = "$3" ] || problems+=("at $2, expected $3")
    case_result "$1" "" "${problems[@]}"
}

offset() {
    local x y
    IFS=, read -r x y <<<"$1"
    echo "$((x + $2)),$((y + $3))"
}

# Moves a window by (dx, dy) and prints its new place; under a window manager, held at (grab, 450) in the window.
move_by() {
    local window=$1 dx=$2 dy=$3 grab=${4:-20} from x y
    from=$(place_of "$window")
    IFS=, read -r x y <<<"$from"
    if under_window_manager; then
        # Inside the window, away from its controls; each step apart, as a hand moves.
        x=$((x + grab)) y=$((y + 450))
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
    settled 3 place_of "$window" "$(offset "$from" "$dx" "$dy")" >/dev/null
    place_of "$window"
}

# The windows' client area as they place their controls, the menu's and the variants' alike.
box_of Menu
DesignSize=${box_width}x$box_height

maximised() {
    xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT\|_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'
}

# Whether a window is maximised at a size other than the design's (true), or in its normal state (false).
# Usage: maximised_as WINDOW true|false
maximised_as() {
    if maximised "$1"; then
        [ "$2" = true ] && [ "$(size_of "$1")" != "$DesignSize" ]
    else
        [ "$2" = false ]
    fi
}

# Waits up to 3 s for a window to be maximised (true) or back in its normal state (false), then for a steady place
# and size: a window manager may maximise or restore in steps.
wait_maximised() {
    poll 3 maximised_as "$1" "$2" || true
    steady 3 geometry_of "$1" >/dev/null
}

# A double click on the middle of a window's title bar, which maximises it or restores it under most window managers.
# Usage: title_double_click WINDOW
title_double_click() {
    local x y width top
    IFS=, read -r x y <<<"$(place_of "$1")"
    width=$(size_of "$1")
    read -r _ _ top _ <<<"$(frame_of "$1")"
    xdotool mousemove $((x + ${width%x*} / 2)) $((y - top / 2)) click --repeat 2 --delay 80 1
}

# Maximises (add) or restores (remove) a window the way given: with wmctrl, as the frame's button does (the window
# manager's own maximising), or with a double click on the title bar. Usage: maximise WINDOW add|remove WAY
maximise() {
    if [ "$3" = title ]; then
        title_double_click "$1"
    else
        wmctrl -i -r "$1" -b "$2",maximized_vert,maximized_horz
    fi
}

# Maximises a window (the way given, wmctrl unless told), sends it away with "Повторить" (and back through the menu's
# option 3, or with the menu's option 3 and back), checks it comes back maximised, restores it the same way and prints
# how it came back and its place and size then. Usage: maximised_round_trip WINDOW menu|variant [wmctrl|title]
maximised_round_trip() {
    local window=$1 which=$2 way=${3:-wmctrl} other
    maximise "$window" add "$way"
    wait_maximised "$window" true
    maximised "$window" || fail "$which: the window manager did not maximise it"
    if [ "$which" = menu ]; then
        press "$window" Menu_Option3
        other=$(window_named "Вариант 3") || fail "$which: option 3 did not open Вариант 3"
        press "$other" Variant3_Command4
        window=$(window_named "Корнявка") || fail "$which: Повторить did not bring the menu back"
    else
        press "$window" Variant3_Command4
        other=$(window_named "Корнявка") || fail "$which: Повторить did not bring the menu back"
        press "$other" Menu_Option3
        window=$(window_named "Вариант 3") || fail "$which: option 3 did not open Вариант 3 again"
    fi
    wait_maximised "$window" true
    local back=normal
    maximised "$window" && back=maximised
    maximise "$window" remove "$way"
    wait_maximised "$window" false
    settled 3 size_of "$window" "$DesignSize" >/dev/null
    echo "back $back, restored at $(steady 3 geometry_of "$window")"
}

# The window that holds a window: its frame under a window manager, else the root window. Usage: parent_of WINDOW
parent_of() {
    xwininfo -tree -id "$1" | awk '/Parent window id/ { print $4 }'
}

root_window() {
    xwininfo -root | awk '/Window id/ { print $4 }'
}

# Whether a window manager has taken the window into a frame other than the one given.
reframed() {
    local parent
    parent=$(parent_of "$1")
    [ "$parent" != "$2" ] && [ "$parent" != "$(root_window)" ]
}

# Starts the window manager anew, as after a crash or a change of the desktop's settings, and waits until it has taken
# the window given into a frame of its own. Usage: restart_window_manager WINDOW
restart_window_manager() {
    local old
    old=$(parent_of "$1")
    if [ -n "$window_manager" ]; then
        end_process "$wm_pid"
        start_window_manager "${wm_command[@]}" >>"$wm_home/log" 2>&1 ||
            { cat "$wm_home/log" >&2; fail "$window_manager did not start again"; }
        wm_pid=$window_manager_pid
    else
        openbox --restart || fail "openbox did not restart"
    fi
    poll 10 reframed "$1" "$old" || fail "the window manager did not take the window again after its restart"
}

iconic() {
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'
}

# What is wrong with a window that should be on show in its normal state; nothing if it is. Usage: not_on_show WINDOW TITLE
not_on_show() {
    local states
    states=$(xprop -id "$1" WM_STATE _NET_WM_STATE)
    shown "$2" || echo "not on show"
    grep -q 'window state: Normal' <<<"$states" || echo "not in the normal state"
    if grep -q _NET_WM_STATE_HIDDEN <<<"$states"; then echo "_NET_WM_STATE_HIDDEN set"; fi
}

on_show() {
    [ -z "$(not_on_show "$@")" ]
}

# Hides a window while it is minimised: the press that hides it ("Повторить", or the menu's option 3) is queued while
# the program is stopped, and the window manager minimises the window before the program takes the press. Then brings
# the window back, and once more after the window manager has started anew; sets minimised_result to what was wrong
# each time. Not in a subshell: the window manager it starts anew is the test's. Usage: hidden_minimised WINDOW menu|variant
hidden_minimised() {
    local window=$1 title=Корнявка control=Menu_Option3 other_title="Вариант 3" back=Variant3_Command4 other
    if [ "$2" = variant ]; then
        title="Вариант 3" control=Variant3_Command4 other_title=Корнявка back=Menu_Option3
    fi
    kill -STOP "$pid"
    press "$window" "$control"
    xdotool windowminimize "$window"
    poll 3 iconic "$window" || { kill -CONT "$pid"; fail "$title: the window manager did not minimise it"; }
    kill -CONT "$pid"
    other=$(window_named "$other_title") || fail "$title: the queued press did not bring up $other_title"
    press "$other" "$back"
    window=$(window_named "$title" 5) || {
        minimised_result="not on show again"
        return
    }
    minimised_result="shown again: $(not_on_show "$window" "$title" | paste -sd, -)"
    restart_window_manager "$window"
    poll 3 on_show "$window" "$title" || true
    minimised_result+="; after a restart of the window manager: $(not_on_show "$window" "$title" | paste -sd, -)"
}

# Makes the screen 800 × 600 through a mode of its own, as a pupil's change of resolution does, and waits until the
# window manager (if any) has made its free area fit the new size.
shrink_screen() {
    local output
    output=$(xrandr | awk '/ connected/ { print $1; exit }')
    [ -n "$output" ] || fail "xrandr shows no output to change"
    xrandr --newmode 800x600_small 40 800 840 968 1056 600 601 605 628 +hsync +vsync &&
        xrandr --addmode "$output" 800x600_small && xrandr --output "$output" --mode 800x600_small ||
        fail "the screen could not be made 800 × 600"
    poll 5 _small_area || fail "the free area of the screen did not become 800 × 600 or less"
}

_small_area() {
    local width height
    read -r _ _ width height <<<"$(free_area)"
    [ "$width" -le 800 ] && [ "$height" -le 600 ]
}

# The screen's free area as "x y width height": the window manager's work area, else the whole screen.
free_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4)
    [ -n "$area" ] || area="0 0 $(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
    echo "$area"
}

# What of a window with its frame lies off the screen's free area; nothing if it is whole on it.
# Usage: off_area WINDOW
off_area() {
    local x y left right top bottom ax ay aw ah width height size
    IFS=, read -r x y <<<"$(place_of "$1")"
    size=$(size_of "$1")
    width=${size%x*} height=${size#*x}
    read -r left right top bottom <<<"$(frame_of "$1")"
    read -r ax ay aw ah <<<"$(free_area)"
    [ $((x - left)) -ge "$ax" ] || echo "left edge off"
    [ $((y - top)) -ge "$ay" ] || echo "top edge off"
    [ $((x + width + right)) -le $((ax + aw)) ] || echo "right edge off"
    [ $((y + height + bottom)) -le $((ay + ah)) ] || echo "bottom edge off"
}

pid=""
wm_pid=""
wm_home=""
finish() {
    end_process "$pid"
    end_process "$wm_pid"
    [ -z "$wm_home" ] || rm -rf "$wm_home"
}
trap finish EXIT

if [ -n "$window_manager" ]; then
    # With a private home, so that no user's settings take part and nothing is written to the caller's.
    wm_home=$(mktemp -d)
    case $window_manager in
    icewm | fluxbox) ;;
    *) fail "no such window manager in this test: $window_manager" ;;
    esac
    # fluxbox sets the style's wallpaper at every start and change of the screen, and where it finds no program for
    # that, it shows a warning window above the others; a stand-in sets none.
    mkdir "$wm_home/bin"
    printf '#!/bin/sh\nexit 0\n' >"$wm_home/bin/fbsetbg"
    chmod +x "$wm_home/bin/fbsetbg"
    wm_command=(env HOME="$wm_home" XDG_CONFIG_HOME="$wm_home" PATH="$wm_home/bin:$PATH" "$window_manager")
    start_window_manager "${wm_command[@]}" >"$wm_home/log" 2>&1 ||
        { cat "$wm_home/log" >&2; fail "$window_manager did not start"; }
    wm_pid=$window_manager_pid
fi

"$program" &
pid=$!

menu=$(window_named "Корнявка") || fail "no window titled Корнявка"
first=$(steady 3 place_of "$menu")
expected_menu=$first
expected_variant=""
for round in 1 2; do
    wanted=$(offset "$(place_of "$menu")" $((70 * round)) $((50 * round)))
    moved=$(move_by "$menu" $((70 * round)) $((50 * round)))
    [ "$moved" = "$wanted" ] || fail "round $round: the menu could not be moved (at $moved, wanted $wanted)"
    expected_menu=$moved

    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "round $round: option 3 did not bring up Вариант 3"
    if [ -z "$expected_variant" ]; then
        # Its first showing is the window system's own choice, the same as the menu's, the same size, got.
        check "Вариант 3 first shown" "$(settled 3 place_of "$variant" "$first")" "$first"
    else
        check "round $round: Вариант 3 back" "$(settled 3 place_of "$variant" "$expected_variant")" "$expected_variant"
    fi
    wanted=$(offset "$(place_of "$variant")" $((90 * round)) $((60 * round)))
    expected_variant=$(move_by "$variant" $((90 * round)) $((60 * round)))
    [ "$expected_variant" = "$wanted" ] || fail "round $round: Вариант 3 could not be moved (at $expected_variant, wanted $wanted)"

    press "$variant" Variant3_Command4 # "Повторить"
    menu=$(window_named "Корнявка") || fail "round $round: Повторить did not bring the menu back"
    check "round $round: the menu back" "$(settled 3 place_of "$menu" "$expected_menu")" "$expected_menu"

    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "round $round: option 3 did not open Вариант 3 again"
    check "round $round: Вариант 3 back" "$(settled 3 place_of "$variant" "$expected_variant")" "$expected_variant"
    press "$variant" Variant3_Command4
    menu=$(window_named "Корнявка") || fail "round $round: Повторить did not bring the menu back"
done

check "the menu back at the end" "$(settled 3 place_of "$menu" "$expected_menu")" "$expected_menu"

if under_window_manager; then
    # A window maximised by the window manager, sent away and brought back, comes back maximised, and restoring it
    # gives its design size at the place it had before it was maximised. The menu and Вариант 3 in turn.
    check "the menu maximised, brought back and restored" "$(maximised_round_trip "$menu" menu)" \
        "back maximised, restored at $expected_menu $DesignSize"
    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 for maximising"
    check "Вариант 3 maximised, brought back and restored" "$(maximised_round_trip "$variant" variant)" \
        "back maximised, restored at $expected_variant $DesignSize"
fi
# A window left partly off the screen, its left edge at x = -150, comes back there: some window managers pull a newly
# mapped window onto the screen or to their own place.
if [ -n "$variant" ] && shown "Вариант 3"; then
    press "$variant" Variant3_Command4
    menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back before the move off the screen"
fi
IFS=, read -r x y <<<"$(place_of "$menu")"
off=$(move_by "$menu" $((-150 - x)) 0 300)
[ "$off" = "-150,$y" ] || fail "the menu could not be moved partly off the screen (at $off, wanted -150,$y)"
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 from the menu partly off the screen"
press "$variant" Variant3_Command4
menu=$(window_named "Корнявка") || fail "Повторить did not bring back the menu left partly off the screen"
check "the menu back partly off the screen" "$(settled 3 place_of "$menu" "$off")" "$off"

press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 for the end"
press "$variant" Variant3_Command3 # "Выход"
expect_end "$pid" "Выход"
pid=

# A second run, in which the windows stay where the window manager first puts them. Under icewm and fluxbox that is
# the top-left corner, a few pixels from the maximised place.
"$program" &
pid=$!
menu=$(window_named "Корнявка") || fail "second run: no window titled Корнявка"
menu_first=$(steady 3 place_of "$menu")
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "second run: option 3 did not bring up Вариант 3"
variant_first=$(steady 3 place_of "$variant")
if under_window_manager; then
    # Maximised there, with wmctrl and with a double click on the title bar (fluxbox shades a window at that).
    ways=wmctrl
    [ "$window_manager" = fluxbox ] || ways="wmctrl title"
    for way in $ways; do
        check "second run: Вариант 3 maximised ($way) at its first place, brought back and restored" \
            "$(maximised_round_trip "$variant" variant "$way")" "back maximised, restored at $variant_first $DesignSize"
    done
    press "$variant" Variant3_Command4
    menu=$(window_named "Корнявка") || fail "second run: Повторить did not bring the menu back"
    for way in $ways; do
        check "second run: the menu maximised ($way) at its first place, brought back and restored" \
            "$(maximised_round_trip "$menu" menu "$way")" "back maximised, restored at $menu_first $DesignSize"
    done

    # Hidden while minimised, each window comes back on show in its normal state, and so it stays when the window
    # manager starts anew and reads the windows' states.
    hidden_minimised "$menu" menu
    check "the menu hidden while minimised" "$minimised_result" "shown again: ; after a restart of the window manager: "
    press "$menu" Menu_Option3
    variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 for its minimising"
    hidden_minimised "$variant" variant
    check "Вариант 3 hidden while minimised" "$minimised_result" "shown again: ; after a restart of the window manager: "
    variant=$(window_named "Вариант 3") || fail "Вариант 3 is not on show after its minimising"
fi

# The screen made smaller while the program runs, 1280 × 1024 to 800 × 600: a window shown again comes back whole on
# it with its frame, moved no further than that takes. Before, Вариант 3 is put where it stays whole, with its
# "Повторить" in reach, and the menu where it is whole only on the larger screen.
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"
IFS=, read -r x y <<<"$(place_of "$variant")"
moved=$(move_by "$variant" $((40 - x)) $((60 - y)))
[ "$moved" = 40,60 ] || fail "Вариант 3 could not be moved to 40,60 (at $moved)"
press "$variant" Variant3_Command4
menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back before the screen shrank"
IFS=, read -r x y <<<"$(place_of "$menu")"
moved=$(move_by "$menu" $((560 - x)) $((420 - y)))
[ "$moved" = 560,420 ] || fail "the menu could not be moved to 560,420 (at $moved)"
read -r left right top bottom <<<"$(frame_of "$menu")"
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 before the screen shrank"
shrink_screen
read -r ax ay aw ah <<<"$(free_area)"
wanted_x=$((560 < ax + aw - right - 609 ? 560 : ax + aw - right - 609))
wanted_y=$((420 < ay + ah - bottom - 463 ? 420 : ay + ah - bottom - 463))
press "$variant" Variant3_Command4
menu=$(window_named "Корнявка") || fail "Повторить did not bring the menu back on the smaller screen"
check "the menu back on the smaller screen" "$(settled 3 place_of "$menu" "$wanted_x,$wanted_y")" "$wanted_x,$wanted_y"
check "the menu whole on the smaller screen" "$(off_area "$menu")" ""
press "$menu" Menu_Option3
variant=$(window_named "Вариант 3") || fail "option 3 did not open Вариант 3 on the smaller screen"
settled 3 off_area "$variant" "" >/dev/null
check "Вариант 3 whole on the smaller screen" "$(off_area "$variant")" ""
press "$variant" Variant3_Command3
expect_end "$pid" "Выход on the smaller screen"
pid=

end_of_cases
