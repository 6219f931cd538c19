// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "window_place.h"

#include <QWidget>
#include <QWindow>

void HideInPlace(QWidget& window)
{
    const QRect place = window.geometry();
    window.hide();
    // Setting the place on the native window marks it as the program's own even when it is unchanged, which
    // QWidget::setGeometry would skip; only then does the next mapping ask the window manager for it.
    if (QWindow* handle = window.windowHandle())
        handle->setGeometry(place);
}
