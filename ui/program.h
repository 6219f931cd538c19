// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// Before the application exists: if the toolkit cannot open a window, say why in one Russian line (no display, or
// the plug-in that the desktop needs), give the toolkit's own fatal text after it and exit with status 1 instead of
// aborting with a core dump. Every other message of the toolkit passes through unchanged.
void GuardMissingDisplay();

// Once the application exists: its name, version and icon; the toolkit's messages go their usual way again.
void SetUpApplication(QApplication& application);
