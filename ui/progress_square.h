// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QWidget>

class QPainter;

// One progress square: a solid fill with a thin outline, so that overlapping neighbours form one strip. The window
// draws the squares itself, on whole device pixels: a square of its own would be clipped to the device pixels the
// toolkit rounds its box to, and lose an edge where the windows are drawn at a fractional scale.
class ProgressSquare : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StaticText")

public:
    // index counts from 0; the accessible name counts from 1, as the pupil does.
    ProgressSquare(int index, QWidget* parent);

    void SetColour(SquareColour colour);
    SquareColour Colour() const { return colour; }

    // Draws the square where it stands in its window, with the window's painter.
    void PaintOnWindow(QPainter& painter) const;

private:
    void UpdateAccessibleName();

    int index;
    SquareColour colour = SquareColour::White;
};
