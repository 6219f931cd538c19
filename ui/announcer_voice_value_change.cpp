// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "announcer_voice.h"

#include <QAccessible>
#include <QWidget>

// Windows' bridge before Qt 6.8 passes over shows and name changes, and hands a value change whose value is text on
// as a notification, which the screen reader speaks. The announcer is shown anew all the same, so that the status
// bar is on show from the first words on.
void HandToScreenReader(QWidget& announcer, QWidget&, const QString& words)
{
    announcer.setVisible(false);
    announcer.setVisible(true);
    QAccessibleValueChangeEvent event(&announcer, words);
    QAccessible::updateAccessibility(&event);
}
