#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Runs a QtTest executable built for Windows under Wine (under_wine.sh) and openbox, as on a desktop (on a bare X
# server each window Wine shows waits seconds for a place that is not its corner), and shows its report. Without a
# console window, QtTest on Windows sends its report to the debugger's channel instead of the standard output, so
# the report goes to a file and is printed from there. Usage: qtest_under_wine.sh PREFIX TEST.exe [ARGUMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
test=$2
shift 2
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
bash "$here/under_wine.sh" "$prefix" bash "$here/../program/with_openbox.sh" wine "$test" -o "$report,txt" "$@"
status=$?
cat "$report"
exit "$status"
