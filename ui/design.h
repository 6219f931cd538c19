// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"

#include <QAccessible>
#include <QFont>
#include <QRect>
#include <Qt>

class QLabel;
class QMetaObject;
class QString;
class QWidget;

// The windows are designed in twips; 15 twips make one device-independent pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return { TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height) };
}

// The client area of every window: 9135 × 6945 twips.
inline constexpr QSize DesignClientSize { TwipsToPixels(9135), TwipsToPixels(6945) };

// A label as the windows use it: no border, opaque in the window's background colour, fixed box.
QLabel* PlaceLabel(QWidget* parent, const char* objectName, const QString& text, QRect box, const QFont& font,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// What assistive technology is told every widget of a class is. A plain QWidget subclass is announced as a filler,
// which screen readers pass over as layout: the windows must read as windows and the squares as texts.
void ExposeClassAs(const QMetaObject& widgetClass, QAccessible::Role role);
