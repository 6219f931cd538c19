// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "x_resources.h"

#include <QList>

int XftDpiOf(const QByteArray& resources)
{
    int dpi = 0;
    for (const QByteArray& line : resources.split('\n')) {
        bool isNumber = false;
        const int value = line.startsWith("Xft.dpi:\t") ? line.mid(9).toInt(&isNumber) : 0;
        if (isNumber)
            dpi = value;
    }
    return dpi;
}
