// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The font resolution that an X resource database (the text of the root window's RESOURCE_MANAGER) sets in Xft.dpi,
// read as the toolkit reads it: the last "Xft.dpi:<tab>N" line with a whole number; 0 where there is none.
int XftDpiOf(const QByteArray& resources);

// On a system with X, before the application exists: the Xft.dpi of the X display in DISPLAY, which the toolkit
// scales the windows by; 0 where it sets none or cannot be reached. Ask only a display known to answer: one that takes
// the connection and is then silent holds the call up (x_resources_unix.cpp).
int DisplayXftDpi();
