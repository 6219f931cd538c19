// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

// Before the application exists: a scale that the toolkit is given in QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS and
// cannot draw with (not a number, not finite, or beyond the sane range) is dropped with one line said, so that the
// windows come up at the desktop's own scale instead of crashing or vanishing.
void IgnoreUnusableScaleValues();

// Once the application exists, before its first window: when a window of the design at the desktop's scale, with room
// for the window manager's frame, would not fit the screen's free area, every window is drawn smaller, just enough
// to fit, by the toolkit's own scaling (texts, pictures and places alike, so the design keeps its proportions).
void FitWindowsToScreen();
