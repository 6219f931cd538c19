#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Sets the desktop's subpixel order as GNOME does (the X resource Xft.rgba) and checks that the menu's text follows it,
# for rgb and for none. Usage: rendering_settings_test.sh <rendering_settings_test executable>; run under xvfb-run.
set -uo pipefail
test_program=$1
pid=
source "$(dirname "$0")/../support/cases.sh"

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
        case_passed "Xft.rgba $rgba"
    else
        case_result "Xft.rgba $rgba" "" "the menu's text does not follow it"
    fi
    pid=
done
xrdb -remove
# Every process this script started has ended.
problems=()
[ -z "$(jobs -p)" ] || problems+=("a process was left running")
case_result "every process ended" "" "${problems[@]}"
end_of_cases
