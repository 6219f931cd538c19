#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Without a reachable display the program says so in one line and exits with status 1, not with a core dump.
# Usage: no_display_test.sh <kornyavka executable>
set -uo pipefail
program=$1
expected="Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею."
failed=0

check() {
    local name=$1
    shift
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        echo "FAIL: $name: status $status, output: $output" >&2
        failed=$((failed + 1))
    fi
}

check "no display at all"
check "an unreachable display" DISPLAY=:97
check "an unreachable Wayland display" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-97

echo "$((3 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
