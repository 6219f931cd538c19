// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

// Before the application exists, given the program's arguments: scale values the toolkit cannot use are dropped, a
// session bus that does not answer is left aside, and if the toolkit then cannot open a window, the program says why
// in one Russian line (no display at that address, a display that cannot be used, or the plug-in that is missing),
// gives the toolkit's own fatal text after it and exits with status 1 instead of aborting with a core dump. Every
// other message of the toolkit passes through unchanged.
void GuardStartUp(int argc, char* argv[]);

// Once the application exists: the toolkit's messages go their usual way again, and what the guard left for then (a
// session bus left aside) is said.
void EndStartUpGuard();
