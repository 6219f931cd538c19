#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Compiles the Windows resource as the Windows build does, then reads it back: the icon with its nine images and
# the version record carrying the project's version.
# Usage: windows_resource_test.sh <windres> <preprocessor> <kornyavka.rc> <project version> <work folder>
set -uo pipefail
windres=$1
preprocessor=$2
rc=$3
version=$4
work=$5
source "$(dirname "$0")/../support/cases.sh"

# Each check is a case of its own; a failed one does not stop the others.
fail() {
    case_result "$(basename "$rc")" "" "$*"
}

mkdir -p "$work" || exit 1
rm -f "$work/kornyavka.res" "$work/kornyavka.o"
"$windres" --preprocessor="$preprocessor" -i "$rc" -O res -o "$work/kornyavka.res" || fail "windres cannot compile $rc to a .res"
"$windres" --preprocessor="$preprocessor" -i "$rc" -O coff -o "$work/kornyavka.o" || fail "windres cannot compile $rc to an object"
[ -s "$work/kornyavka.res" ] && [ -s "$work/kornyavka.o" ] || abort_cases "nothing compiled to read back"

decompiled=$("$windres" -i "$work/kornyavka.res" -O rc) || abort_cases "windres cannot read its own .res back"

expect() {
    local what=$1 line=$2
    grep -qF -- "$line" <<<"$decompiled" || fail "$what: no line with: $line"
}

# The icon group: 32 × 32 in 2 colours (1 bit), 32 × 32 and 16 × 16 in 16 colours (4 bits), then in true colour (32
# bits) each other size Windows asks for at 125 % to 200 % and in Explorer, 256 written as 0; sizes and counts in octal.
expect "icon" "Has 9 elements."
expect "icon, 32 × 32 in 2 colours" '"\040\040\002\000", 1, 1,'
expect "icon, 32 × 32 in 16 colours" '"\040\040\020\000", 1, 4,'
expect "icon, 16 × 16 in 16 colours" '"\020\020\020\000", 1, 4,'
for size in 20 24 40 48 64 256; do
    expect "icon, $size × $size in true colour" "\"$(printf '\\%03o\\%03o' $((size % 256)) $((size % 256)))\\000\\000\", 1, 32,"
done

major=${version%%.*}
minor=$((10#${version#*.}))
expect "version record" "FILEVERSION $major, $minor, 0, 0"
expect "version record" "PRODUCTVERSION $major, $minor, 0, 0"
for name in FileVersion ProductVersion; do
    count=$(grep -cF -- "VALUE \"$name\", \"$version\"" <<<"$decompiled")
    [ "$count" -eq 2 ] || fail "version record: $name \"$version\" in $count of the 2 translations"
done
expect "version record" 'VALUE "OriginalFilename", "kornyavka.exe"'
# "Корнявка", read back as UTF-16 code units.
expect "version record" 'VALUE "ProductName", L"\x041a\x043e\x0440\x043d\x044f\x0432\x043a\x0430"'
expect "version record" 'VALUE "Translation", 0x419, 1200, 0x0, 1200'

[ "$failed" -eq 0 ] && case_passed "the icon's nine images and the version record of $version"
end_of_cases
