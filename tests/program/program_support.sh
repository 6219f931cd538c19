# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# What the shell tests of the real program share, sourced: waiting with a deadline, the program's windows on the X
# server (found by title, their places and sizes), presses on its controls where the windows place them, a window
# manager started for a test, and one way to end what a test started, which waits for it to be gone.
#
# Its cases are counted as tests/support/cases.sh counts them; fail ends the test as one more failed case. A test that
# sources this may define its own fail (after sourcing); the functions here call whichever is defined.

source "$(dirname "${BASH_SOURCE[0]}")/../support/cases.sh"

fail() {
    abort_cases "$@"
}

# Runs the command until it succeeds or the seconds (a whole or decimal number) have passed; succeeds if the
# command did. The command runs at least once. Usage: poll SECONDS COMMAND [ARGUMENT...]
poll() {
    local now=${EPOCHREALTIME//[!0-9]/}
    local deadline=$((now + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000000 }')))
    shift
    while :; do
        "$@" && return 0
        now=${EPOCHREALTIME//[!0-9]/}
        [ "$now" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Whether the process runs; a zombie has ended, though its parent has not yet reaped it. Usage: running PID
running() {
    local state
    kill -0 "$1" 2>/dev/null || return 1
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

ended() {
    ! running "$1"
}

# Ends a process that is no longer wanted: SIGTERM, SIGKILL if it is still there after the seconds (5 unless
# given), then waits for it to be gone and reaps it if it is this shell's child. Fails only if it outlives SIGKILL.
# Usage: end_process PID [SECONDS]
end_process() {
    local pid=$1 seconds=${2:-5}
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    if ! poll "$seconds" ended "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
        poll "$seconds" ended "$pid" || {
            echo "FAIL: process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) outlived SIGKILL" >&2
            return 1
        }
    fi
    wait "$pid" 2>/dev/null || true
}

# Waits for the program, this shell's child, to end by itself after the pupil's action, and fails unless it ends
# within the seconds (10 unless given) with the status (0 unless given). Usage: expect_end PID WHAT [STATUS [SECONDS]]
expect_end() {
    local pid=$1 what=$2 expected=${3:-0} seconds=${4:-10} status=0
    poll "$seconds" ended "$pid" || fail "$what did not end the program within $seconds s"
    wait "$pid" || status=$?
    [ "$status" -eq "$expected" ] || fail "$what: the program ended with status $status, not $expected"
}

_window_now() {
    found_window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found_window" ]
}

# The one visible window titled exactly so, waiting up to the seconds (10 unless given) for it; prints its id. Each
# look is a short search of its own, since Wine may drop a window's first X window while a program starts.
# Usage: window_named TITLE [SECONDS]
window_named() {
    local found_window
    poll "${2:-10}" _window_now "$1" && echo "$found_window"
}

# Whether a visible window titled exactly so is on show now. Usage: shown TITLE
shown() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

under_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The client area's top-left corner on the screen, as "x,y". Usage: place_of WINDOW
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x "," y }'
}

# The client area's size, as "WIDTHxHEIGHT". Usage: size_of WINDOW
size_of() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# What READER prints for WINDOW once it is EXPECTED, or whatever it prints after SECONDS: a window manager may place
# a newly mapped window in more than one step, and under Wine the first size may be the one before the toolkit has
# applied its scale. Usage: settled SECONDS READER WINDOW EXPECTED, READER being place_of or size_of
settled() {
    local seconds=$1
    shift
    _settled_value=
    poll "$seconds" _reads "$@" || true
    echo "$_settled_value"
}

# What READER prints for WINDOW once two readings 0.2 s apart agree, or its last reading after SECONDS: for a place
# or size not known in advance, which a window manager may reach in steps. Usage: steady SECONDS READER WINDOW
steady() {
    local seconds=$1
    shift
    _steady_value=
    _steady_last=
    poll "$seconds" _reads_again "$@" || true
    echo "$_steady_value"
}

_reads_again() {
    _steady_value=$("$1" "$2")
    [ "$_steady_value" = "$_steady_last" ] && return 0
    _steady_last=$_steady_value
    sleep 0.15
    return 1
}

# A window's place and size, as "X,Y WIDTHxHEIGHT". Usage: geometry_of WINDOW
geometry_of() {
    echo "$(place_of "$1") $(size_of "$1")"
}

_reads() {
    _settled_value=$("$1" "$2")
    [ "$_settled_value" = "$3" ]
}

# The frame's widths around the client, as "left right top bottom" (zeros without a frame). Usage: frame_of WINDOW
frame_of() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# A left click at pixels of the window's client area. Usage: click WINDOW X Y
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The places of the controls, as control_places writes them at build time from the windows themselves; CTest names
# the file in KORNYAVKA_CONTROL_PLACES.
_load_places() {
    [ -z "${_places_loaded:-}" ] || return 0
    [ -r "${KORNYAVKA_CONTROL_PLACES:-}" ] ||
        fail "no file of the controls' places in KORNYAVKA_CONTROL_PLACES (${KORNYAVKA_CONTROL_PLACES:-unset}); CTest sets it to the build's tests/control_places.txt"
    # shellcheck source=/dev/null
    source "$KORNYAVKA_CONTROL_PLACES"
    _places_loaded=1
}

# Sets box_left, box_top, box_width and box_height to a control's box in its window, in design pixels; the control
# is named WINDOW_CONTROL, as Menu_Option3 or Variant3_Command1 (the windows are Menu and Variant1 to Variant6).
# Usage: box_of CONTROL
box_of() {
    _load_places
    local box=${!1:-}
    [ -n "$box" ] || fail "no control $1 in $KORNYAVKA_CONTROL_PLACES"
    IFS=, read -r box_left box_top box_width box_height <<<"$box"
}

# Sets centre_x and centre_y to the centre of a control in its window; given the window's client size, in a window
# drawn at that size instead of the design's. Usage: centre_of CONTROL [WIDTH HEIGHT]
centre_of() {
    box_of "$1"
    centre_x=$((box_left + box_width / 2))
    centre_y=$((box_top + box_height / 2))
    if [ "$#" -eq 3 ]; then
        box_of "${1%%_*}"
        centre_x=$((centre_x * $2 / box_width))
        centre_y=$((centre_y * $3 / box_height))
    fi
}

# A left click at the centre of a control, in a window at its design size or, given its client size, drawn at
# another size. Usage: press WINDOW CONTROL [WIDTH HEIGHT]
press() {
    centre_of "${@:2}"
    click "$1" "$centre_x" "$centre_y"
}

# Starts a window manager on the display for the test (its command and arguments) and waits up to 5 s for it to
# announce itself; sets window_manager_pid. End it with end_process. Usage: start_window_manager COMMAND...
start_window_manager() {
    "$@" &
    window_manager_pid=$!
    poll 5 _window_manager_settled "$window_manager_pid" || true
    under_window_manager && running "$window_manager_pid" && return 0
    end_process "$window_manager_pid"
    window_manager_pid=
    return 1
}

_window_manager_settled() {
    under_window_manager || ended "$1"
}
