// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "display_scale.h"

#include "design.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

qreal windowScale = 1.0;

// Room left for the frame (title bar and borders), in device-independent pixels: as much as the toolkit's own
// frame on a Wayland desktop takes (3 px at the sides and the bottom, a 30 px title bar), about what the usual window
// managers take; a screen that just holds a window with that frame is not a small screen.
constexpr QSize FrameAllowance { 6, 33 };

} // namespace

void FitWindowsToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The free area and the frame in device-independent pixels, the units the windows are placed in.
    const QSizeF room = screen->availableGeometry().size();
    const qreal fit = std::min((room.width() - FrameAllowance.width()) / DesignClientSize.width(),
        (room.height() - FrameAllowance.height()) / DesignClientSize.height());
    if (fit >= 1 - 1e-9 || fit <= 0)
        return;
    SetWindowScale(fit);
}

qreal WindowScale()
{
    return windowScale;
}

void SetWindowScale(qreal scale)
{
    windowScale = scale;
}
