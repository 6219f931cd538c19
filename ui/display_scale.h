// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Before the application exists: a scale that the toolkit is given in QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS and
// cannot draw with (not a number, not finite, or beyond the sane range) is dropped with one line said, so that the
// windows come up at the desktop's own scale instead of crashing or vanishing.
void IgnoreUnusableScaleValues();

// Before the application exists, likewise for the font resolution the toolkit scales the windows by: QT_FONT_DPI, or
// else the X desktop's Xft.dpi (given, 0 for none), where it is beyond the same range (96 dpi is a scale of 1). An
// unusable QT_FONT_DPI is dropped; an unusable Xft.dpi is set aside, and the windows come up at a scale of 1.
void IgnoreUnusableFontDpi(int desktopFontDpi);

// Once the application exists, before its first window: when a window of the design at the desktop's scale, with room
// for the window manager's frame, would not fit the screen's free area, every window is drawn smaller, just enough
// to fit (texts, pictures and places alike, so the design keeps its proportions), on top of the desktop's own scale.
void FitWindowsToScreen();

// How large the windows are drawn against their design, in device-independent pixels: 1 unless the screen is too
// small for them.
qreal WindowScale();
// Draws the windows made from now on at a scale of their design (for the tests of a small screen).
void SetWindowScale(qreal scale);
