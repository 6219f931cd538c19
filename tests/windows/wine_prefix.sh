#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Makes the Wine prefix the Windows tests run in, once: a fresh 64-bit prefix in which the design's faces, Windows'
# own and absent from Wine, are Liberation Sans (Arial's metrics) and PT Sans, as Wine's font replacements, so
# that the toolkit lists them under Windows' names as it does on a school's Windows. Safe to call from several
# tests at once. Usage: wine_prefix.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "$1")
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.ready" ] && exit 0
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: their installers would ask on a screen that nobody watches.
export WINEDLLOVERRIDES="mscoree,mshtml="
# What Wine says while the prefix is made is kept, and told where a step fails. A prefix that could not be made is
# made once more: Wine's first start in a new prefix was seen to fail once, with nothing said, in a fresh clone's run.
log=$prefix.log
make_prefix() {
    rm -rf "$prefix"
    wineboot --init >"$log" 2>&1 &&
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f >>"$log" 2>&1 &&
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "MS Sans Serif" /d "PT Sans" /f >>"$log" 2>&1 &&
        wineserver -w
}
if ! make_prefix; then
    echo "wine_prefix.sh: the Wine prefix $prefix could not be made, and is made once more; Wine said:" >&2
    cat "$log" >&2
    if ! make_prefix; then
        echo "FAIL: the Wine prefix $prefix could not be made; Wine said:" >&2
        cat "$log" >&2
        exit 1
    fi
fi
touch "$prefix/.ready"
