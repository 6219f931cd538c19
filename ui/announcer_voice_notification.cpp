// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "announcer_voice.h"

#include <QWidget>

// A toolkit with no announcement of its own: a screen reader speaks the notification as it is shown with the
// announcer, and brailles its text.
void HandToScreenReader(QWidget& announcer, QWidget&, const QString&)
{
    // Only the change from hidden to shown is announced.
    announcer.setVisible(false);
    announcer.setVisible(true);
}
