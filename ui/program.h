// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

// The start before the application exists is GuardStartUp's (start_up_guard.h, in the desktop library).
#include "start_up_guard.h"

class QApplication;

// Once the application exists: the start-up guard ended, the application's name, version and icon, and the windows'
// scale fitted to the screen.
void SetUpApplication(QApplication& application);
