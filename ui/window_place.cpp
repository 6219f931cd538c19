// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "window_place.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Where the client area was on the screen when the window was last hidden.
constexpr char PlaceProperty[] = "kornyavkaPlaceWhenHidden";

} // namespace

void HideInPlace(QWidget& window)
{
    window.setProperty(PlaceProperty, window.geometry());
    window.hide();
}

void ShowInPlace(QWidget& window)
{
    const QVariant place = window.property(PlaceProperty);
    QWindow* handle = window.windowHandle();
    if (place.isValid() && handle) {
        // Only a changed place is sent to the window system, with the client area's static gravity, and a window
        // manager may or may not have moved the hidden window to where its frame was: going by way of a neighbouring
        // place makes the exact place go out either way.
        const QRect rect = place.toRect();
        handle->setGeometry(rect.translated(1, 0));
        handle->setGeometry(rect);
    }
    window.show();
}
