// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "platform_request.h"

#include <QRegularExpression>

PlatformRequest RequestedPlatform(const QList<QByteArray>& arguments, const QByteArray& variable)
{
    const auto withoutOptions = [](const QString& platform) { return platform.section(u';', 0, 0).section(u':', 0, 0).trimmed(); };
    PlatformRequest found;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == "-platform" || argument == "--platform")
            found = { withoutOptions(QString::fromLocal8Bit(arguments[++i])), true };
    }
    if (found.name.isEmpty())
        found = { withoutOptions(QString::fromLocal8Bit(variable)), false };
    return found;
}

QStringList AvailablePlatforms(const QString& fatalText)
{
    static const QRegularExpression list(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = list.match(fatalText);
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", ")) : QStringList();
}
