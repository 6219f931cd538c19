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
wineboot --init >/dev/null 2>&1
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
wine reg add "$replacements" /v "MS Sans Serif" /d "PT Sans" /f >/dev/null 2>&1
wineserver -w
touch "$prefix/.ready"
