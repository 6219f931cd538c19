// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// A scale as the toolkit reads it from QT_SCALE_FACTOR (a C-locale number), if it is one the windows can be drawn
// with: finite, from 0.5 to 5.
std::optional<double> UsableScale(const QString& text);

// QT_SCREEN_SCALE_FACTORS ("1.5;2", or by screen name "DP-1=1.5;HDMI-1=2"): every scale in it usable.
bool UsableScreenScales(const QString& text);

// Before the application exists: a scale that the toolkit is given in QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS and
// cannot draw with (not a number, not finite, or beyond the sane range) is dropped with one line said, so that the
// windows come up at the desktop's own scale instead of crashing or vanishing.
void IgnoreUnusableScaleValues();

// Before the application exists, likewise for the font resolution the toolkit scales the windows by: QT_FONT_DPI, or
// else the X desktop's Xft.dpi (given, 0 for none), where it is beyond the same range (96 dpi is a scale of 1). An
// unusable QT_FONT_DPI is dropped; an unusable Xft.dpi is set aside, and the windows come up at a scale of 1.
void IgnoreUnusableFontDpi(int desktopFontDpi);
