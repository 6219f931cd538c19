// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QtMath>

#include <array>

namespace StripDetail {

inline QString Describe(const QColor& colour)
{
    return colour.name();
}

// One square's side of the strip on a line across it: a border pixel, pitch - 1 fill pixels, a border pixel.
inline QString BrokenRun(
    const QImage& image, QPoint start, QPoint step, int pitch, const QColor& border, const QColor& fill, const QString& where)
{
    for (int inside = 0; inside <= pitch; ++inside) {
        const QPoint at = start + step * inside;
        const QColor seen = image.pixelColor(at);
        const bool edge = inside == 0 || inside == pitch;
        const QColor wanted = edge ? border : fill;
        if (seen != wanted)
            return QStringLiteral("%1: device pixel (%2, %3) is %4, not the %5 %6")
                .arg(where)
                .arg(at.x())
                .arg(at.y())
                .arg(Describe(seen), edge ? QStringLiteral("border") : QStringLiteral("fill"), Describe(wanted));
    }
    return {};
}

} // namespace StripDetail

// Checks the strip of 20 progress squares on a picture of a variant window taken at the picture's own device pixel
// ratio: across the middle of the strip, each square is one border column and an even fill up to the next square's
// border, so neighbours share one line (neither doubled nor with a gap); down the middle of each square, one border
// line above and one below. Gives the first fault, or an empty string.
inline QString BrokenStrip(const QImage& image, const QColor& border, const std::array<QColor, QuestionCount>& fills)
{
    const qreal scale = image.devicePixelRatio();
    // The design's strip in logical pixels: squares of 25 from (56, 304), each 24 right of the one before.
    const int pitch = qRound(24 * scale);
    const int left = qRound(56 * scale);
    const int top = qRound(304 * scale);
    const int middle = qFloor((304 + 12) * scale);
    for (int k = 0; k < QuestionCount; ++k) {
        const QString where = QStringLiteral("square %1").arg(k);
        const int x = left + k * pitch;
        const QColor& fill = fills[static_cast<std::size_t>(k)];
        QString broken = StripDetail::BrokenRun(image, { x, middle }, { 1, 0 }, pitch, border, fill, where + QStringLiteral(" across"));
        if (broken.isEmpty())
            broken = StripDetail::BrokenRun(image, { x + pitch / 2, top }, { 0, 1 }, pitch, border, fill, where + QStringLiteral(" down"));
        if (!broken.isEmpty())
            return broken;
    }
    const int right = left + QuestionCount * pitch;
    if (image.pixelColor(left - 1, middle) == border || image.pixelColor(right + 1, middle) == border)
        return QStringLiteral("the strip's outer border is doubled");
    if (image.pixelColor(left + pitch / 2, top - 1) == border || image.pixelColor(left + pitch / 2, top + pitch + 1) == border)
        return QStringLiteral("the strip's top or bottom border is doubled");
    return {};
}
