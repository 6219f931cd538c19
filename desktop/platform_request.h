// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The platform plug-in asked for, without its options: by the -platform argument, which the toolkit prefers, or by
// QT_QPA_PLATFORM; empty if neither names one.
struct PlatformRequest {
    QString name;
    bool fromArguments = false;
};

// The request in the program's arguments (its own name first) and in QT_QPA_PLATFORM's value, as the toolkit reads
// them: the last -platform argument (also written --platform) wins over the variable, and of a list of platforms
// ("wayland;xcb") the first is tried.
PlatformRequest RequestedPlatform(const QList<QByteArray>& arguments, const QByteArray& variable);

// The platform plug-ins the toolkit found, as its fatal message lists them; empty if it lists none.
QStringList AvailablePlatforms(const QString& fatalText);
