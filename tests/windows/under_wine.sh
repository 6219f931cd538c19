#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine on an X server of its own, in the tests' Wine prefix (made on first use), and
# ends whatever Wine started there. A command that is not a .exe runs as it is, with the prefix and the display set,
# to drive Windows programs itself. Its exit status is this script's.
# Usage: under_wine.sh PREFIX PROGRAM.exe|COMMAND [ARGUMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(realpath -m "$1")
shift
bash "$here/wine_prefix.sh" "$prefix" || { echo "FAIL: no Wine prefix at $prefix" >&2; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
wine=()
[[ $1 == *.exe ]] && wine=(wine)
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "${wine[@]}" "$@"
status=$?
[ "$status" -eq 0 ] || echo "under_wine.sh: $* ended with status $status" >&2
wineserver -k 2>/dev/null
exit "$status"
