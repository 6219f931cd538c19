// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Before the application exists: makes sure that what a screen reader's bridge connects to at the first window
// cannot hold the start-up up for more than a moment; where the program will run without the bridge, returns the
// line to note once the application exists (empty otherwise). One half per system (screen_reader_link_unix.cpp,
// screen_reader_link_win.cpp).
QString PrepareScreenReaderLink();
