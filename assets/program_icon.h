// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's window icon at 16, 32, 48 and 128 pixels, built from pixels compiled into the program: no image file
// is read or decoded.
QIcon ProgramIcon();
