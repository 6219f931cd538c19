// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QtMath>

#include <array>
#include <utility>
#include <vector>

#include <QRect>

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

namespace StripDetail {

// The runs of border pixels met along a line of device pixels, as (start, length).
inline std::vector<std::pair<int, int>> BorderRuns(const QImage& image, QPoint start, QPoint step, int length, const QColor& border)
{
    std::vector<std::pair<int, int>> runs;
    for (int k = 0; k < length; ++k) {
        if (image.pixelColor(start + step * k) != border)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == k)
            ++runs.back().second;
        else
            runs.emplace_back(k, 1);
    }
    return runs;
}

} // namespace StripDetail

// Checks the strip on a picture of a variant window at any scale, wherever its edges fall: across the middle of the
// strip, 21 borders one device pixel wide with each square's fill between them, and down the middle of each square,
// its top and bottom border one device pixel high. The squares' boxes are in logical pixels. Gives the first fault,
// or an empty string.
inline QString BrokenStripAtAnyScale(const QImage& image, const std::array<QRect, QuestionCount>& squares, const QColor& border,
    const std::array<QColor, QuestionCount>& fills)
{
    const qreal scale = image.devicePixelRatio();
    const auto device = [scale](int logical) { return qFloor(logical * scale); };
    const QRect strip = squares.front().united(squares.back());
    const int middle = device(strip.center().y());
    const int from = device(strip.left()) - 2;
    const int width = device(strip.right() + 1) - from + 3;
    const auto across = StripDetail::BorderRuns(image, { from, middle }, { 1, 0 }, width, border);
    if (across.size() != QuestionCount + 1)
        return QStringLiteral("%1 borders across the strip, not %2").arg(across.size()).arg(QuestionCount + 1);
    for (int k = 0; k <= QuestionCount; ++k) {
        if (across[static_cast<std::size_t>(k)].second != 1)
            return QStringLiteral("border %1 across the strip is %2 device pixels wide")
                .arg(k)
                .arg(across[static_cast<std::size_t>(k)].second);
    }
    for (int k = 0; k < QuestionCount; ++k) {
        const QString where = QStringLiteral("square %1").arg(k);
        const auto index = static_cast<std::size_t>(k);
        const int left = from + across[index].first;
        const int right = from + across[index + 1].first;
        if (right - left < 3)
            return where + QStringLiteral(" is too narrow");
        for (int x = left + 1; x < right; ++x) {
            if (image.pixelColor(x, middle) != fills[index])
                return QStringLiteral("%1: device pixel (%2, %3) is %4, not its fill %5")
                    .arg(where)
                    .arg(x)
                    .arg(middle)
                    .arg(StripDetail::Describe(image.pixelColor(x, middle)), StripDetail::Describe(fills[index]));
        }
        const int top = device(squares[index].top()) - 2;
        const int height = device(squares[index].bottom() + 1) - top + 3;
        const auto down = StripDetail::BorderRuns(image, { (left + right) / 2, top }, { 0, 1 }, height, border);
        if (down.size() != 2 || down[0].second != 1 || down[1].second != 1)
            return QStringLiteral("%1: %2 border runs down its middle, not a top and a bottom line one device pixel high")
                .arg(where)
                .arg(down.size());
    }
    return {};
}
