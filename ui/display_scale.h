// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Once the application exists, before its first window: when a window of the design at the desktop's scale, with room
// for the window manager's frame, would not fit the screen's free area, every window is drawn smaller, just enough
// to fit (texts, pictures and places alike, so the design keeps its proportions), on top of the desktop's own scale.
void FitWindowsToScreen();

// How large the windows are drawn against their design, in device-independent pixels: 1 unless the screen is too
// small for them.
qreal WindowScale();
// Draws the windows made from now on at a scale of their design (for the tests of a small screen).
void SetWindowScale(qreal scale);
