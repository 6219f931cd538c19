// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "accessible_roles.h"

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    [[maybe_unused]] static const bool exposed = ExposeClassAs(staticMetaObject, QAccessible::Notification);
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::SetStanding(const QString& text)
{
    setAccessibleName(text);
}

void Announcer::Say(const QString& text)
{
    setAccessibleName(text);
    // Only the change from hidden to shown is announced.
    setVisible(false);
    setVisible(true);
}
