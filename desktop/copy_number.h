// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

// This copy's number among the copies of the program running for this user on this desktop: 0 for the first, else
// the lowest number no running copy holds. The number is held until the process ends. One half per system
// (copy_number_unix.cpp, copy_number_win.cpp).
int CopyNumber();
