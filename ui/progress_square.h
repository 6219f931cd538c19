// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QWidget>

// One progress square: a solid fill with a thin outline, so that overlapping neighbours form one strip.
class ProgressSquare : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StaticText")

public:
    // index counts from 0; the accessible name counts from 1, as the pupil does.
    ProgressSquare(int index, QWidget* parent);

    void SetColour(SquareColour colour);
    SquareColour Colour() const { return colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleName();

    int index;
    SquareColour colour = SquareColour::White;
};
