# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# What the shell tests of the Windows program share, sourced: the shell tests' own helpers (window_named, size_of,
# expect_end and the rest, from tests/program/program_support.sh), and the waits that Wine's pace asks for.

source "$(dirname "${BASH_SOURCE[0]}")/../program/program_support.sh"

# How long Wine may take to show a window, and to end the program once asked.
WineWindowSeconds=30
WineEndSeconds=20

# The window's size once it is SIZE, or as it is after 5 s: the first size may be the one before the toolkit has
# applied its scale. Usage: settled_size WINDOW SIZE
settled_size() {
    local size
    poll 5 _size_is "$1" "$2" || true
    echo "$size"
}

_size_is() {
    size=$(size_of "$1")
    [ "$size" = "$2" ]
}
