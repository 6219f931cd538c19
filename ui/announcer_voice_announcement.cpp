// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "announcer_voice.h"

#include <QAccessible>
#include <QWidget>

// The toolkit's own announcement, which a screen reader speaks as a message, with no role before the words, and
// flashes whole on the braille line. The notification stays hidden: a screen reader that saw it shown would say
// "уведомление" first, and the words twice.
void HandToScreenReader(QWidget& announcer, QWidget& notification, const QString& words)
{
    notification.setVisible(false);
    announcer.setVisible(false);
    announcer.setVisible(true);
    QAccessibleAnnouncementEvent announcement(&announcer, words);
    QAccessible::updateAccessibility(&announcement);
}
