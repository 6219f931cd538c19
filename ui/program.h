// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// Before the application exists: if the toolkit cannot reach a display, say so in one line and exit with status 1
// instead of aborting with a core dump.
void GuardMissingDisplay();

// Once the application exists: its name, version and icon; the toolkit's messages go their usual way again.
void SetUpApplication(QApplication& application);
