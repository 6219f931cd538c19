# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# What the shell tests of the Windows program share, sourced: finding its windows on the X server Wine draws on,
# their sizes, and the program's end.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The first visible window titled exactly so, waiting up to 30 s for it: Wine may drop a window's first X window
# while the program starts, so each look is a short one.
window_named() {
    local found
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

client_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# The window's size once it is SIZE, or as it is after 5 s: the first size may be the one before the toolkit has
# applied its scale. Usage: settled_size WINDOW SIZE
settled_size() {
    local size
    for _ in $(seq 50); do
        size=$(client_size "$1")
        [ "$size" = "$2" ] && break
        sleep 0.1
    done
    echo "$size"
}

# Waits up to 20 s for the program started as $pid to end, and checks its status. Usage: expect_end WHAT STATUS
expect_end() {
    local status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "$1 did not end the program"
    wait "$pid" || status=$?
    [ "$status" -eq "$2" ] || fail "$1: the program ended with status $status, not $2"
}
