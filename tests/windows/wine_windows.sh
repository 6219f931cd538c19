# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# What the shell tests of the Windows program share, sourced: the shell tests' own helpers (window_named, size_of,
# expect_end and the rest, from tests/program/program_support.sh), and the waits that Wine's pace asks for.

source "$(dirname "${BASH_SOURCE[0]}")/../program/program_support.sh"

# How long Wine may take to show a window, and to end the program once asked.
WineWindowSeconds=30
WineEndSeconds=20
