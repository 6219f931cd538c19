// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "system_accessibility.h"

#include "announcer.h"

#include <QAccessibleWidget>
#include <QString>

QAccessibleInterface* RoledInterface(QWidget* widget, QAccessible::Role role)
{
    return new QAccessibleWidget(widget, role);
}

QAccessibleInterface* SystemInterface(const QString&, QObject*)
{
    return nullptr;
}

void ExposeAsPressOnly(QAbstractButton*)
{
}

QString PromptName(const QString& prompt)
{
    return prompt;
}

void Announcer::FitToSystem()
{
}

void Announcer::Voice(const QString&)
{
    // Only the change from hidden to shown is announced.
    setVisible(false);
    setVisible(true);
}
