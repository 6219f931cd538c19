#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The X server goes away under the program (killed, as when a session is torn down): the program ends with status 1,
# through the toolkit's exit(), and, in the sanitizer build, with no sanitizer report. The test starts its own X server.
# Usage: x_server_gone_test.sh <kornyavka executable>; run under dbus-run-session.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/program_support.sh"
# The leaks of third-party code that are known and explained; a caller's own options come after and win.
export LSAN_OPTIONS="suppressions=$here/../sanitizer/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() {
    [ -s "$scratch/program.log" ] && sed 's/^/  program: /' "$scratch/program.log" >&2
    abort_cases "$@"
}

scratch=$(mktemp -d)
xvfb=
pid=
finish() {
    end_process "$pid"
    end_process "$xvfb"
    rm -rf "$scratch"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
poll 5 test -s "$scratch/display"
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$scratch/display")

"$program" >"$scratch/program.log" 2>&1 &
pid=$!
window_named "Корнявка" 20 >/dev/null || fail "the menu did not come up"

kill -KILL "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=
# The program notices at its next read of the connection; a sanitizer report at exit takes a few seconds.
poll 30 ended "$pid" || fail "the program lives on without its X server"
status=0
wait "$pid" || status=$?
pid=
grep -qE 'Sanitizer|runtime error' "$scratch/program.log" && fail "a sanitizer report"
[ "$status" -eq 1 ] || fail "status $status, not 1"
grep -q 'X11 connection broke' "$scratch/program.log" || fail "the toolkit did not say that the connection broke"
case_passed "the program ended with status 1 and no report when its X server went away"
end_of_cases
