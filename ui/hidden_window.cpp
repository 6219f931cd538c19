// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "hidden_window.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QWidget>

void ReleaseWhileHidden(QWidget& window, const QHideEvent& event)
{
    if (event.spontaneous() || !window.isWindow())
        return;
    // The repaint manager gives the store the window's size again before it paints the window next.
    if (QBackingStore* store = window.backingStore())
        store->resize(QSize(1, 1));
}
