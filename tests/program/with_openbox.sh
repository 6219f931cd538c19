#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Runs a command under the openbox window manager on the current X display, as on a pupil's desktop: windows get a
# frame, a place chosen by the window manager and focus on mapping. Ends openbox afterwards and checks that it ended.
# Usage: with_openbox.sh <command> [arguments]; run under xvfb-run.
set -uo pipefail

config=$(mktemp -d)
# A private configuration folder, so that no user's openbox settings take part; the system's rc.xml serves.
XDG_CONFIG_HOME=$config openbox --sm-disable >"$config/openbox.log" 2>&1 &
openbox=$!

finish() {
    kill "$openbox" 2>/dev/null
    timeout 5 tail --pid="$openbox" -f /dev/null
    if kill -0 "$openbox" 2>/dev/null; then
        echo "FAIL: openbox did not end" >&2
        kill -KILL "$openbox" 2>/dev/null
        status=1
    fi
    rm -rf "$config"
}
trap 'status=1; finish; exit 1' TERM INT

# The window manager is up once it has announced itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$openbox" 2>/dev/null || break
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "FAIL: openbox did not start" >&2
    cat "$config/openbox.log" >&2
    finish
    exit 1
fi

status=0
"$@" || status=$?
finish
exit "$status"
