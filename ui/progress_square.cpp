// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "progress_square.h"

#include "spoken_text.h"

#include <QPainter>
#include <QPen>

ProgressSquare::ProgressSquare(int index, QWidget* parent)
    : QWidget(parent)
    , index(index)
{
    UpdateAccessibleName();
}

void ProgressSquare::SetColour(SquareColour newColour)
{
    if (newColour == colour)
        return;
    colour = newColour;
    UpdateAccessibleName();
    update();
}

void ProgressSquare::paintEvent(QPaintEvent*)
{
    // The outline runs along the first and last logical pixel of the square; the next square starts on that last
    // pixel and draws its own outline there, so the two coincide. A cosmetic pen stays one device pixel wide and
    // lands on the same device pixel from both sides at fractional scale factors too.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    const Rgb fill = RgbOf(colour);
    QPainter painter(this);
    painter.fillRect(outline, QColor(fill.Red, fill.Green, fill.Blue));
    QPen pen(palette().color(QPalette::WindowText), 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(outline);
}

void ProgressSquare::UpdateAccessibleName()
{
    setAccessibleName(SpokenSquare(index, colour));
}
