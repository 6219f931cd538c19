// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "progress_square.h"

#include "spoken_text.h"

#include <QPainter>
#include <QTransform>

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
    // The window draws the square; a pixel around it, where rounding to device pixels may put the outline.
    if (QWidget* window = parentWidget())
        window->update(geometry().adjusted(-1, -1, 1, 1));
}

void ProgressSquare::PaintOnWindow(QPainter& painter) const
{
    // The outline runs along the first and last logical pixel of the square, one device pixel wide, on the device
    // pixel where that logical pixel begins; the next square starts on this one's last pixel, so the two coincide.
    const QTransform toDevice = painter.deviceTransform();
    const auto onDevice = [&toDevice](QPoint logical) { return toDevice.map(QPointF(logical)).toPoint(); };
    const QRect box = geometry();
    const QRect outline(onDevice(box.topLeft()), onDevice(box.bottomRight()));
    const Rgb fill = RgbOf(colour);
    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    painter.fillRect(outline, palette().color(QPalette::WindowText));
    painter.fillRect(outline.adjusted(1, 1, -1, -1), QColor(fill.Red, fill.Green, fill.Blue));
    painter.restore();
}

void ProgressSquare::UpdateAccessibleName()
{
    setAccessibleName(SpokenSquare(index, colour));
}
