// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"

#include <QRect>
#include <Qt>

class QEvent;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The windows are designed in twips; 15 twips make one device-independent pixel at the design's own size.
constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}

// A box as the windows are designed, in twips: left, top, width, height. Only TwipsRect turns it into pixels, so a
// box in twips is never placed as if it were one in pixels.
struct TwipsBox {
    int Left;
    int Top;
    int Width;
    int Height;

    constexpr bool operator==(const TwipsBox&) const = default;
};

// A box in device-independent pixels, where a widget is placed, at the windows' scale (WindowScale). Its edges are
// rounded, not its size, so boxes that meet in the design meet on screen at every scale.
QRect TwipsRect(TwipsBox box);

// The client area of every window: 9135 × 6945 twips.
inline constexpr TwipsBox DesignClient { 0, 0, 9135, 6945 };
inline constexpr QSize DesignClientSize { TwipsToPixels(DesignClient.Width), TwipsToPixels(DesignClient.Height) };
// The client area at the windows' scale.
QSize ClientSize();

// A design face at a design size, drawn at the windows' scale.
QFont PlacedFont(DesignFace face, qreal points, bool underline = false);

// One control as designed: its name, its text (UTF-8), its box, its face and size.
struct ControlDesign {
    const char* ObjectName;
    const char* Text;
    TwipsBox Twips;
    DesignFace Face;
    qreal Points;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool Underline = false;
};

// A label as the windows use it: no border, opaque in the window's background colour, its box fixed.
QLabel* PlaceLabel(QWidget* parent, const ControlDesign& design);
// A label's text, which is also what a screen reader is told it reads.
void ShowText(QLabel* label, const QString& text);
// A push button on which the keyboard acts only while it has the focus: there is no default button.
QPushButton* PlaceButton(QWidget* parent, const ControlDesign& design);
// The same for a button of a class of the window's own, made with its parent.
QPushButton* PlaceButton(QPushButton* button, const ControlDesign& design);

// A press of the left mouse button. Qt 6.4 on xcb delivers a double click as press, release, double click, release:
// the second press comes only as the double-click event, and it is a press all the same.
bool IsLeftPress(const QEvent* event);
