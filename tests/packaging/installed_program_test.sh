#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Starts an installed program as a pupil would, on an X server of its own, and passes once its menu «Корнявка» is on
# show. For a system the package was just installed into, with Xvfb and xdotool added after it.
# Usage: installed_program_test.sh /usr/bin/kornyavka
set -u
program=$1
work=$(mktemp -d)
chmod 700 "$work"
x_server=
pid=
finish() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null
    [ -z "$x_server" ] || kill "$x_server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "installed program: $*" >&2
    [ ! -s "$work/program.log" ] || sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}

missing=$(ldd "$program" | grep 'not found')
[ -z "$missing" ] || fail "libraries not found: $missing"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
x_server=$!
tries=0
while [ ! -s "$work/display" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

HOME=$work XDG_RUNTIME_DIR=$work dbus-run-session -- "$program" >"$work/program.log" 2>&1 &
pid=$!
tries=0
window=
while [ -z "$window" ] && [ $tries -lt 300 ]; do
    kill -0 "$pid" 2>/dev/null || fail "it ended by itself"
    window=$(xdotool search --onlyvisible --name '^Корнявка$' 2>/dev/null | head -n 1)
    sleep 0.1
    tries=$((tries + 1))
done
[ -n "$window" ] || fail "no window «Корнявка» within 30 s"
echo "installed program: its menu is on show ($(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'))"
