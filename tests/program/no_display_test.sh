#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# When the program cannot open its window it says why in one Russian line, then gives the toolkit's own fatal text,
# and exits with status 1, not with a core dump. The toolkit's other messages pass through unchanged. The line tells
# no display named, a name that is no address, an address where no display answers, and a display that answers but
# cannot be used apart; a platform is named by QT_QPA_PLATFORM or by the -platform argument. An X server that takes
# the connection and then says nothing (a stopped Xvfb, or a listener that never answers, on the local socket or
# over TCP) would hold the toolkit up for ever: the program says so in its line within a moment and exits with 1.
# Usage: no_display_test.sh <kornyavka executable>; run under xvfb-run for the cases with a display.
set -uo pipefail
program=$1
source "$(dirname "$0")/program_support.sh"
no_display="Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею."
no_wayland_plugin="Корнявке нужен модуль Qt для Wayland: установите пакет qt6-wayland."
no_xcb_plugin="Корнявке нужен модуль Qt для X11: установите пакет libqt6gui6."
unknown_plugin="Корнявка не нашла модуль Qt «nosuch», указанный в QT_QPA_PLATFORM."
unknown_plugin_argument="Корнявка не нашла модуль Qt «nonsense», указанный в параметре -platform."
unusable_display="Корнявке не удалось открыть окно на этом рабочем столе."
nothing_at() { echo "Корнявке нужен графический рабочий стол: дисплей «$1», указанный в $2, не найден."; }
no_address="Корнявке нужен графический рабочий стол: «garbage» в DISPLAY — не адрес дисплея."
toolkit_fatal="This application failed to start because no Qt platform plugin could be initialized.*"

scratch=$(mktemp -d)
server=
stopped_x=
finish() {
    end_process "$server"
    if [ -n "$stopped_x" ]; then
        kill -CONT "$stopped_x" 2>/dev/null
        end_process "$stopped_x"
    fi
    rm -rf "$scratch"
}
trap finish EXIT
silent_display() { echo "Корнявке нужен графический рабочий стол: дисплей «$1», указанный в DISPLAY, не отвечает."; }

# A copy of the program that finds only the given platform plug-ins, as on a machine without the others: a qt.conf
# beside the program names its plug-in folder.
with_only_plugins() {
    local folder=$scratch/only-$1 plugin
    mkdir -p "$folder/plugins/platforms"
    for plugin in "$@"; do
        ln -s "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libq$plugin.so" "$folder/plugins/platforms/"
    done
    printf '[Paths]\nPlugins=plugins\n' >"$folder/qt.conf"
    cp "$program" "$folder/kornyavka"
    echo "$folder/kornyavka"
}

# A Wayland socket that nothing serves: enough for a desktop to be "there" while no plug-in can speak to it.
mkdir -m 700 "$scratch/runtime"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$scratch/runtime/wayland-test"

# check NAME EXPECTED-LINE PASSED-THROUGH-PATTERN EXECUTABLE [VARIABLE=VALUE...] [-- ARGUMENT...]
check() {
    local name=$1 expected=$2 through=$3 executable=$4
    shift 4
    local variables=() arguments=() output status problems=()
    while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
        variables+=("$1")
        shift
    done
    [ "$#" -eq 0 ] || arguments=("${@:2}")
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${variables[@]}" \
        "$executable" "${arguments[@]}" 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || problems+=("status $status")
    [ "$(grep -c 'Корнявк' <<<"$output")" -eq 1 ] || problems+=("not exactly one line of ours")
    grep -qxF -- "$expected" <<<"$output" || problems+=("no line: $expected")
    grep -A1 -xF -- "$expected" <<<"$output" | tail -n 1 | grep -qx -- "$toolkit_fatal" ||
        problems+=("the toolkit's fatal text does not follow our line")
    [ -z "$through" ] || grep -q -- "$through" <<<"$output" || problems+=("the toolkit's message '$through' is missing")
    case_result "$name" <(echo "$output") "${problems[@]}"
}

check "no display at all" "$no_display" "" "$program"
check "no X server at a local address" "$(nothing_at :97 DISPLAY)" "could not connect to display" "$program" DISPLAY=:97
check "no X server at a network address" "$(nothing_at localhost:48 DISPLAY)" "" "$program" DISPLAY=localhost:48
check "a DISPLAY that is no address" "$no_address" "" "$program" DISPLAY=garbage
check "an unreachable Wayland display" "$(nothing_at wayland-97 WAYLAND_DISPLAY)" "" "$program" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=wayland-97
check "the plug-in loader's own diagnostics" "$no_display" "checking directory path" "$program" QT_DEBUG_PLUGINS=1
check "a Wayland desktop without the Wayland plug-in" "$no_wayland_plugin" "" "$(with_only_plugins xcb offscreen)" \
    WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR="$scratch/runtime" XDG_SESSION_TYPE=wayland
# check_silent NAME DISPLAY [VARIABLE=VALUE...]: the program, given a display that never answers, says so and ends
# (the bound of 20 s only keeps a program that waits for ever from holding the test up).
check_silent() {
    local name=$1 display=$2 output status problems=()
    shift 2
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$display" "$@" \
        timeout -s KILL 20 "$program" 2>&1 </dev/null)
    status=$?
    [ "$status" -ne 137 ] || problems+=("still waiting after 20 s")
    [ "$status" -eq 1 ] || [ "$status" -eq 137 ] || problems+=("status $status")
    [ "$(grep -c 'Корнявке' <<<"$output")" -eq 1 ] || problems+=("not exactly one line of ours")
    grep -qxF -- "$(silent_display "$display")" <<<"$output" || problems+=("no line: $(silent_display "$display")")
    case_result "$name" <(echo "$output") "${problems[@]}"
}

# silent_server KIND: a listener that takes X connections and never answers; its display in $address.
silent_server() {
    rm -f "$scratch/server-address"
    /usr/bin/python3 "$(dirname "$0")/half_answering_server.py" "$1" silent >"$scratch/server-address" 2>&1 &
    server=$!
    poll 5 test -s "$scratch/server-address"
    address=$(head -n 1 "$scratch/server-address")
}
silent_server x-unix
check_silent "an X server on the local socket that never answers" "$address"
check_silent "an X server that never answers, the X11 plug-in named" "$address" QT_QPA_PLATFORM=xcb
end_process "$server"
silent_server x-tcp
check_silent "an X server over TCP that never answers" "$address"
end_process "$server"
server=
# A real X server, stopped: the system takes the connection for it.
Xvfb -displayfd 3 -nolisten tcp -noreset 3>"$scratch/stopped-display" >/dev/null 2>&1 &
stopped_x=$!
poll 10 test -s "$scratch/stopped-display"
kill -STOP "$stopped_x"
check_silent "a stopped X server" ":$(head -n 1 "$scratch/stopped-display")"
kill -CONT "$stopped_x"
end_process "$stopped_x"
stopped_x=

if [ -n "${DISPLAY:-}" ]; then
    check "a working display and a platform that does not exist" "$unknown_plugin" 'Could not find the Qt platform plugin "nosuch"' \
        "$program" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=nosuch
    check "a working display and a platform argument that does not exist" "$unknown_plugin_argument" \
        'Could not find the Qt platform plugin "nonsense"' "$program" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb -- -platform nonsense
    # The X server is there but refuses a client without its cookie.
    check "an X display that refuses the program" "$unusable_display" "could not connect to display" "$program" \
        DISPLAY="$DISPLAY" XAUTHORITY=/dev/null
    check "an X display without the X11 plug-in" "$no_xcb_plugin" "" "$(with_only_plugins offscreen)" DISPLAY="$DISPLAY"
else
    case_result "the cases with a working display" "" "they need one (run under xvfb-run)"
fi

end_of_cases
