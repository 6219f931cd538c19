// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QColor>

// A progress square's fill as the windows are to paint it, from the engine's own colours; quiz_test holds RgbOf to the
// design's.
inline QColor FillOf(SquareColour colour)
{
    const Rgb rgb = RgbOf(colour);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}
