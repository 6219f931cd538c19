#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Runs a command under the openbox window manager on the current X display, as on a pupil's desktop: windows get a
# frame, a place chosen by the window manager and focus on mapping. Ends openbox afterwards and checks that it ended.
# Usage: with_openbox.sh <command> [arguments]; run under xvfb-run.
set -uo pipefail
source "$(dirname "$0")/program_support.sh"

config=$(mktemp -d)
openbox=
finish() {
    end_process "$openbox" || status=1
    rm -rf "$config"
}
trap 'status=1; finish; exit 1' TERM INT

# A private configuration folder, so that no user's openbox settings take part; the system's rc.xml serves.
if ! start_window_manager env XDG_CONFIG_HOME="$config" openbox --sm-disable >"$config/openbox.log" 2>&1; then
    echo "FAIL: openbox did not start" >&2
    cat "$config/openbox.log" >&2
    finish
    exit 1
fi
openbox=$window_manager_pid

status=0
"$@" || status=$?
finish
exit "$status"
