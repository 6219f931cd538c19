// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

// The rectangle a control draws its text in, in its own logical pixels: a label's contents rectangle; for a push
// button the contents inside the frame the style draws; for an option button the room right of its mark.
inline QRect TextBox(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return control->contentsRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
    return button->style()->subElementRect(push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, button);
}

// What of a one-line text does not fit in the control's text box, in the control's font, or an empty string.
// The text's advance must fit the box's width, and its ink, placed as the toolkit places a vertically centred line
// (centred in the box for labels that say so and for push buttons, else from the left), must lie inside the box.
// A line's full height is not asked for: it holds room above the capitals for accents, and in 24 pt it is a pixel
// taller than the design's 41-pixel rows whose texts show whole. An underline counts as ink.
inline QString BrokenTextFit(const QWidget* control, const QString& text)
{
    const QRectF box = TextBox(control);
    const QFontMetricsF metrics(control->font());
    const qreal advance = metrics.horizontalAdvance(text);
    const auto* label = qobject_cast<const QLabel*>(control);
    const bool centred = label ? (label->alignment() & Qt::AlignHCenter) != 0 : qobject_cast<const QPushButton*>(control) != nullptr;
    const qreal start = centred ? box.left() + (box.width() - advance) / 2 : box.left();
    const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    QRectF ink = metrics.tightBoundingRect(text).translated(start, baseline);
    if (control->font().underline())
        ink.setBottom(std::max(ink.bottom(), baseline + metrics.underlinePos() + metrics.lineWidth()));
    // Glyph outlines are measured to the nearest pixel, so a hair past the edge is still on the box's last pixel.
    const QRectF room = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    if (advance <= box.width() && room.contains(ink))
        return {};
    return QStringLiteral("\"%1\" in %2 %3 pt is %4 px wide with its ink at (%5, %6)–(%7, %8); its box is (%9, %10)–(%11, %12)")
        .arg(text, QFontInfo(control->font()).family())
        .arg(control->font().pointSizeF())
        .arg(advance, 0, 'f', 1)
        .arg(ink.left(), 0, 'f', 1)
        .arg(ink.top(), 0, 'f', 1)
        .arg(ink.right(), 0, 'f', 1)
        .arg(ink.bottom(), 0, 'f', 1)
        .arg(box.left(), 0, 'f', 1)
        .arg(box.top(), 0, 'f', 1)
        .arg(box.right(), 0, 'f', 1)
        .arg(box.bottom(), 0, 'f', 1);
}
