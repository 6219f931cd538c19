// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "scale_values.h"

#include "start_up_checks.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Scales beyond these make the windows too small to read or larger than any screen.
constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 5.0;

// The font resolution of a scale of 1.
constexpr int BaseDpi = 96;

void DropUnusable(const char* variable, bool (*usable)(const QString&))
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || usable(value))
        return;
    qunsetenv(variable);
    const QString note = QStringLiteral("Корнявка не принимает масштаб %1=«%2»: нужно число от 0,5 до 5, дробное — через точку, "
                                        "например 1.5. Окна будут в масштабе рабочего стола.");
    NoteAtStartUp(note.arg(QString::fromLatin1(variable), value));
}

bool UsableDpi(int dpi)
{
    return dpi >= SmallestScale * BaseDpi && dpi <= LargestScale * BaseDpi;
}

void NoteUnusableDpi(const char* setting, int dpi)
{
    const QString note = QStringLiteral("Корнявка не принимает разрешение шрифтов %1 = %2: нужно целое число от %3 до %4, "
                                        "а 96 — обычный размер. Окна будут обычного размера.");
    NoteAtStartUp(note.arg(QString::fromLatin1(setting)).arg(dpi).arg(SmallestScale * BaseDpi).arg(LargestScale * BaseDpi));
}

} // namespace

std::optional<double> UsableScale(const QString& text)
{
    bool isNumber = false;
    const double scale = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(scale) || scale < SmallestScale || scale > LargestScale)
        return std::nullopt;
    return scale;
}

bool UsableScreenScales(const QString& text)
{
    const QStringList entries = text.split(u';', Qt::SkipEmptyParts);
    return std::all_of(
        entries.begin(), entries.end(), [](const QString& entry) { return UsableScale(entry.section(u'=', -1)).has_value(); });
}

void IgnoreUnusableScaleValues()
{
    DropUnusable("QT_SCALE_FACTOR", [](const QString& value) { return UsableScale(value).has_value(); });
    DropUnusable("QT_SCREEN_SCALE_FACTORS", UsableScreenScales);
}

void IgnoreUnusableFontDpi(int desktopFontDpi)
{
    // The toolkit reads QT_FONT_DPI as a whole number, 0 (its own choice) where it is none.
    const int givenDpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (givenDpi != 0 && !UsableDpi(givenDpi)) {
        qunsetenv("QT_FONT_DPI");
        NoteUnusableDpi("QT_FONT_DPI", givenDpi);
    } else if (givenDpi != 0) {
        return;
    }
    if (desktopFontDpi > 0 && !UsableDpi(desktopFontDpi)) {
        qputenv("QT_FONT_DPI", QByteArray::number(BaseDpi));
        NoteUnusableDpi("Xft.dpi", desktopFontDpi);
    }
}
