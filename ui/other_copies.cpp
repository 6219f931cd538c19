// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "other_copies.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceAsCopy(QWidget& window, int copyNumber)
{
    // About a title bar and a line more, so that the frame and the top of the copy beneath stay in sight.
    constexpr int Step = 40;
    const QScreen* screen = window.screen();
    if (copyNumber <= 0 || !screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect place(QPoint(), window.size());
    place.moveCenter(free.center());
    const int room = std::min(free.right() - place.right(), free.bottom() - place.bottom());
    const int steps = room / Step;
    if (steps <= 0)
        return;
    // Past the room, the steps begin again from the middle, one step on.
    const int step = (copyNumber - 1) % steps + 1;
    window.move(place.topLeft() + QPoint(step, step) * Step);
}
