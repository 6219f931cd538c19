#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Sets the desktop's subpixel order as GNOME does (the X resource Xft.rgba) and checks that the menu's text follows it,
# for rgb and for none. Usage: rendering_settings_test.sh <rendering_settings_test executable>; run under xvfb-run.
set -uo pipefail
test_program=$1
pid=
passed=0
failed=0

end_child() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null
    [ -z "$pid" ] || wait "$pid" 2>/dev/null
    pid=
}
trap 'end_child; exit 143' TERM INT

for rgba in rgb none; do
    echo "Xft.rgba: $rgba" | xrdb -merge
    # Qt reads the Xft resources only on the desktops that set them.
    XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb KORNYAVKA_XFT_RGBA=$rgba timeout 60 "$test_program" &
    pid=$!
    if wait "$pid"; then
        passed=$((passed + 1))
        echo "PASS: Xft.rgba $rgba"
    else
        failed=$((failed + 1))
        echo "FAIL: Xft.rgba $rgba"
    fi
    pid=
done
xrdb -remove
# Every process this script started has ended.
if [ -n "$(jobs -p)" ]; then
    failed=$((failed + 1))
    echo "FAIL: a process was left running"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
