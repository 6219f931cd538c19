#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# On a screen too small for the design at the desktop's scale, the windows are drawn smaller, just enough for a
# window and its frame to fit the screen's free area, with the design's proportions; a pupil still opens a variant
# with a click where its option is drawn, and the variant window comes up at the menu's size. Where the design fits,
# nothing changes. Each case runs on an X server of its own of the case's size.
# Usage: small_screen_test.sh <kornyavka executable>; run under dbus-run-session, with KORNYAVKA_CONTROL_PLACES naming
# the build's file of the controls' places.
set -uo pipefail
program=$1
source "$(dirname "$0")/program_support.sh"

scratch=$(mktemp -d)
xvfb=
pid=
window_manager=
finish() {
    end_process "$pid"
    end_process "$window_manager"
    end_process "$xvfb"
    rm -rf "$scratch"
}
trap finish EXIT

start_x_server() {
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    xvfb=$!
    poll 5 test -s "$scratch/display"
    export DISPLAY=:$(head -n 1 "$scratch/display")
}

stop_x_server() {
    end_process "$xvfb"
    xvfb=
}

# case NAME SCREEN SETTING EXPECTED [VARIABLE=VALUE...]: SETTING is Xft.dpi=N, workarea=W,H (a task bar takes the
# rest, as the window manager announces it), openbox (a real window manager frames and places the window, and the
# whole frame must be on the screen) or -; EXPECTED is the menu's unchanged size WxH, or "fitted" with the
# scale the desktop asks for (fitted:1.5): the window and a frame (6 × 33 px at that scale) fit the free area, one
# side of it just so, with the design's 609 × 463 proportions.
case_of() {
    local name=$1 screen=$2 setting=$3 expected=$4 problems=()
    shift 4
    start_x_server "$screen"
    local free_width=${screen%x*} free_height=${screen#*x}
    case $setting in
    Xft.dpi=*) echo "Xft.dpi: ${setting#Xft.dpi=}" | xrdb -merge ;;
    workarea=*)
        free_width=${setting#workarea=}
        free_height=${free_width#*,}
        free_width=${free_width%,*}
        xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $free_width, $free_height"
        ;;
    openbox)
        mkdir -p "$scratch/openbox"
        start_window_manager env XDG_CONFIG_HOME="$scratch/openbox" openbox --sm-disable >/dev/null 2>&1 ||
            problems+=("openbox did not start")
        window_manager=$window_manager_pid
        ;;
    esac
    env "$@" "$program" >"$scratch/output" 2>&1 </dev/null &
    pid=$!
    local menu width height
    menu=$(window_named "Корнявка" 20)
    if [ -z "$menu" ]; then
        problems+=("no menu within 20 s")
    else
        IFS=x read -r width height < <(size_of "$menu")
        if [ "${expected%%:*}" = fitted ]; then
            local scale=${expected#fitted:}
            local room_width room_height
            room_width=$(awk -v w="$free_width" -v s="$scale" 'BEGIN { printf "%d", w - 6 * s }')
            room_height=$(awk -v h="$free_height" -v s="$scale" 'BEGIN { printf "%d", h - 33 * s }')
            # A pixel over, from rounding the scaled window to whole pixels.
            [ "$width" -le $((room_width + 1)) ] && [ "$height" -le $((room_height + 1)) ] ||
                problems+=("the menu, ${width}x$height, does not fit ${room_width}x$room_height")
            [ "$width" -ge $((room_width - 2)) ] || [ "$height" -ge $((room_height - 2)) ] ||
                problems+=("the menu, ${width}x$height, is smaller than it need be for ${room_width}x$room_height")
            local skew=$((width * 463 - height * 609))
            [ "${skew#-}" -le 609 ] || problems+=("the menu, ${width}x$height, is out of the design's proportions")
        else
            [ "${width}x$height" = "$expected" ] || problems+=("the menu is ${width}x$height, not $expected")
        fi
        if [ "$setting" = openbox ]; then
            local x y left right top bottom
            IFS=, read -r x y <<<"$(place_of "$menu")"
            read -r left right top bottom <<<"$(frame_of "$menu")"
            [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le "${screen%x*}" ] &&
                [ $((y + height + bottom)) -le "${screen#*x}" ] ||
                problems+=("the framed menu (${width}x$height at $x,$y, frame $left $right $top $bottom) is not all on the screen")
        fi
        press "$menu" Menu_Option3 "$width" "$height"
        local variant
        variant=$(window_named "Вариант 3")
        if [ -z "$variant" ]; then
            problems+=("a click on option 3 opened no variant")
        else
            local variant_size
            variant_size=$(size_of "$variant")
            [ "$variant_size" = "${width}x$height" ] || problems+=("the variant window is $variant_size, the menu ${width}x$height")
        fi
    fi
    end_process "$pid"
    pid=
    end_process "$window_manager"
    window_manager=
    stop_x_server
    case_result "$name" "$scratch/output" "${problems[@]}"
}

case_of "800×600 at 125 %" 800x600 - fitted:1.25 QT_SCALE_FACTOR=1.25
case_of "800×600 at 150 %" 800x600 - fitted:1.5 QT_SCALE_FACTOR=1.5
case_of "800×600 at Xft.dpi 120" 800x600 Xft.dpi=120 fitted:1.25
case_of "800×600 at Xft.dpi 144" 800x600 Xft.dpi=144 fitted:1.5
case_of "640×480 at 100 %" 640x480 - fitted:1
case_of "800×600 at 150 % under openbox" 800x600 openbox fitted:1.5 QT_SCALE_FACTOR=1.5
case_of "1024×768 at 150 % with a task bar" 1024x768 workarea=1024,700 fitted:1.5 QT_SCALE_FACTOR=1.5
case_of "800×600 at 100 %" 800x600 - 609x463
case_of "615×496 at 100 %, room for the window and its frame" 615x496 - 609x463
case_of "1024×768 at 125 %" 1024x768 - 761x579 QT_SCALE_FACTOR=1.25
case_of "1024×768 at 150 %" 1024x768 - 914x695 QT_SCALE_FACTOR=1.5
case_of "1024×768 at Xft.dpi 144" 1024x768 Xft.dpi=144 914x695
case_of "1280×1024 at 150 %" 1280x1024 - 914x695 QT_SCALE_FACTOR=1.5
case_of "1920×1080 at 200 %" 1920x1080 - 1218x926 QT_SCALE_FACTOR=2

end_of_cases
