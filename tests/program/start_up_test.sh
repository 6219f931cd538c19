#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The program comes up, and a pupil can open a variant, whatever its surroundings hand it at start:
# - scale values the toolkit cannot draw with (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) are ignored with one line,
#   and the menu comes up at the desktop's own scale; so is a font resolution beyond the same range (QT_FONT_DPI, or the
#   X desktop's Xft.dpi), and the menu comes up at a scale of 1;
# - a session bus that accepts connections but never answers, or none at all, costs a moment, not the start-up: the
#   program runs without the screen reader's bridge and says so in one line, and starts no bus of its own. So does a
#   bus that answers the authentication and then nothing, over every transport the D-Bus library takes (a local
#   socket by path or abstract name, TCP, nonce-TCP, a program started on a socket pair) and in a list of addresses;
#   a working bus over TCP, reached with the cookie mechanism, is used.
# Usage: start_up_test.sh <kornyavka executable>; run under xvfb-run and dbus-run-session, with
# KORNYAVKA_CONTROL_PLACES naming the build's file of the controls' places.
set -uo pipefail
program=$1
source "$(dirname "$0")/program_support.sh"

scratch=$(mktemp -d)
bus=
pid=
server=
finish() {
    end_process "$pid"
    end_process "$server"
    if [ -n "$bus" ]; then
        kill -CONT "$bus" 2>/dev/null
        end_process "$bus"
    fi
    rm -rf "$scratch"
}
trap finish EXIT

# run NAME EXPECTED-LINE-OR-EMPTY EXPECTED-SIZE [VARIABLE=VALUE...]: starts the program with the variables, waits up
# to 20 s for its menu, checks the menu's size and the lines the program said, opens variant 3 with a click on its
# option (at the design's place, scaled with the window), then ends the program.
run() {
    local name=$1 expected=$2 size=$3 problems=()
    shift 3
    env "$@" "$program" >"$scratch/output" 2>&1 </dev/null &
    pid=$!
    local menu
    menu=$(window_named "Корнявка" 20)
    if [ -z "$menu" ]; then
        end_process "$pid"
        pid=
        case_result "$name" "$scratch/output" "no menu within 20 s"
        return
    fi
    local shown width height
    shown=$(xdotool getwindowgeometry "$menu" | awk '/Geometry:/ { print $2 }')
    [ "$shown" = "$size" ] || problems+=("the menu is $shown, not $size")
    if [ -n "$expected" ]; then
        [ "$(grep -c 'Корнявк' "$scratch/output")" -eq 1 ] || problems+=("not exactly one line of ours")
        grep -qxF -- "$expected" "$scratch/output" || problems+=("no line: $expected")
    else
        grep -q 'Корнявк' "$scratch/output" && problems+=("a line of ours where none belongs")
    fi
    width=${shown%x*}
    height=${shown#*x}
    press "$menu" Menu_Option3 "$width" "$height"
    window_named "Вариант 3" >/dev/null || problems+=("a click on option 3 opened no variant")
    end_process "$pid"
    pid=
    poll 5 no_window_left
    case_result "$name" "$scratch/output" "${problems[@]}"
}

no_window_left() {
    ! xdotool search --onlyvisible --name '^(Корнявка|Вариант 3)$' >/dev/null 2>&1
}

scale_line() {
    echo "Корнявка не принимает масштаб $1=«$2»: нужно число от 0,5 до 5, дробное — через точку, например 1.5. Окна будут в масштабе рабочего стола."
}

# The desktop's own scale here is 1: the design's 609 × 463.
for value in -1 -0.5 0 nan inf -inf 1e9 100 0.1 abc 1,5; do
    run "QT_SCALE_FACTOR=$value" "$(scale_line QT_SCALE_FACTOR "$value")" 609x463 QT_SCALE_FACTOR="$value"
done
for value in -1 0 nan 100 "screen=1e9" "1;0"; do
    run "QT_SCREEN_SCALE_FACTORS=$value" "$(scale_line QT_SCREEN_SCALE_FACTORS "$value")" 609x463 QT_SCREEN_SCALE_FACTORS="$value"
done
dpi_line() {
    echo "Корнявка не принимает разрешение шрифтов $1 = $2: нужно целое число от 48 до 480, а 96 — обычный размер. Окна будут обычного размера."
}

# The X desktop's font resolution, Xft.dpi, which the toolkit scales the windows by (96 is a scale of 1); the database
# is emptied again after each.
with_xft_dpi() {
    local value=$1
    shift
    echo "Xft.dpi: $value" | xrdb -nocpp -merge
    run "$@"
    xrdb -nocpp -load /dev/null
}
for value in 2000 5000 10000 20; do
    with_xft_dpi "$value" "Xft.dpi $value" "$(dpi_line Xft.dpi "$value")" 609x463
done
with_xft_dpi 144 "a usable Xft.dpi" "" 914x695
with_xft_dpi 144 "an unusable QT_FONT_DPI: the desktop's Xft.dpi" "$(dpi_line QT_FONT_DPI 3000)" 914x695 QT_FONT_DPI=3000
with_xft_dpi 2000 "a usable QT_FONT_DPI over an unusable Xft.dpi" "" 914x695 QT_FONT_DPI=144
run "a usable QT_SCALE_FACTOR" "" 914x695 QT_SCALE_FACTOR=1.5
run "another usable QT_SCALE_FACTOR" "" 1218x926 QT_SCALE_FACTOR=2
run "a working session bus" "" 609x463

# A bus that accepts connections and never answers: its daemon stopped.
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus-address" >/dev/null 2>&1 &
bus=$!
poll 5 test -s "$scratch/bus-address"
kill -STOP "$bus"
run "a session bus that does not answer" "Корнявка работает без связи с экранным диктором: сеанс D-Bus не отвечает." 609x463 \
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$scratch/bus-address")"
kill -CONT "$bus"
end_process "$bus"
bus=

silent_bus="Корнявка работает без связи с экранным диктором: сеанс D-Bus не отвечает."

# A server that accepts and then is silent, or answers the authentication and then nothing; its address in $address.
start_server() {
    rm -f "$scratch/server-address"
    /usr/bin/python3 "$(dirname "$0")/half_answering_server.py" "$@" "$scratch" >"$scratch/server-address" 2>&1 &
    server=$!
    poll 5 test -s "$scratch/server-address"
    address=$(head -n 1 "$scratch/server-address")
}
for kind in tcp nonce-tcp unix abstract unixexec; do
    for behaviour in silent auth; do
        start_server "$kind" "$behaviour"
        run "a session bus over $kind, $behaviour" "$silent_bus" 609x463 DBUS_SESSION_BUS_ADDRESS="$address"
        end_process "$server"
        server=
    done
done
# The library tries each address of a list until one connects, and that one is the bus.
start_server tcp auth
run "a list of bus addresses, the first not there" "$silent_bus" 609x463 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/nothing-here;unix:abstract=kornyavka-nothing-$$;$address"
end_process "$server"
server=

# A working bus over TCP, where the daemon takes only the cookie of the user's keyring (in the home folder).
mkdir -m 700 "$scratch/cookie-home"
cat >"$scratch/tcp-bus.conf" <<'CONFIG'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>tcp:host=127.0.0.1,port=0</listen>
  <auth>DBUS_COOKIE_SHA1</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
HOME="$scratch/cookie-home" dbus-daemon --config-file="$scratch/tcp-bus.conf" --nofork --print-address=3 \
    3>"$scratch/tcp-bus-address" >/dev/null 2>&1 &
bus=$!
poll 5 test -s "$scratch/tcp-bus-address"
run "a working session bus over TCP" "" 609x463 HOME="$scratch/cookie-home" \
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$scratch/tcp-bus-address")"
end_process "$bus"
bus=

# No bus address and none to be found: the toolkit would start a bus of its own (dbus-launch, which records it in the
# home folder) and wait seconds for it.
mkdir -m 700 "$scratch/home" "$scratch/runtime"
run "no session bus" "Корнявка работает без связи с экранным диктором: сеанс D-Bus не найден." 609x463 \
    -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
started=()
[ ! -e "$scratch/home/.dbus" ] || started+=("a bus of the toolkit's own was started")
case_result "no session bus, and none started" "" "${started[@]}"
run "an address that starts a bus" "Корнявка работает без связи с экранным диктором: сеанс D-Bus не найден." 609x463 \
    DBUS_SESSION_BUS_ADDRESS=autolaunch: HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
started=()
[ ! -e "$scratch/home/.dbus" ] || started+=("a bus of the toolkit's own was started")
case_result "an address that starts a bus, and none started" "" "${started[@]}"

end_of_cases
