// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "system_accessibility.h"

#include "announcer.h"
#include "announcer_voice.h"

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

void Announcer::Voice(const QString& words)
{
    // By the toolkit's announcement where it has one, else by the notification's showing (announcer_voice_*.cpp).
    HandToScreenReader(*this, *notification, words);
}
