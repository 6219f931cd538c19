// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "display_scale.h"

#include "design.h"
#include "start_up_checks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Scales beyond these make the windows too small to read or larger than any screen.
constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 5.0;

qreal windowScale = 1.0;

// The font resolution of a scale of 1.
constexpr int BaseDpi = 96;

// Room left for the frame (title bar and borders), in device-independent pixels: as much as the toolkit's own
// frame on a Wayland desktop takes (3 px at the sides and the bottom, a 30 px title bar), about what the usual window
// managers take; a screen that just holds a window with that frame is not a small screen.
constexpr QSize FrameAllowance { 6, 33 };

// A scale as the toolkit reads it (a C-locale number), if it is one the windows can be drawn with.
std::optional<double> UsableScale(const QString& text)
{
    bool isNumber = false;
    const double scale = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(scale) || scale < SmallestScale || scale > LargestScale)
        return std::nullopt;
    return scale;
}

// QT_SCREEN_SCALE_FACTORS: "1.5;2", or by screen name "DP-1=1.5;HDMI-1=2".
bool UsableScreenScales(const QString& text)
{
    const QStringList entries = text.split(u';', Qt::SkipEmptyParts);
    return std::all_of(
        entries.begin(), entries.end(), [](const QString& entry) { return UsableScale(entry.section(u'=', -1)).has_value(); });
}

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

void FitWindowsToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The free area and the frame in device-independent pixels, the units the windows are placed in.
    const QSizeF room = screen->availableGeometry().size();
    const qreal fit = std::min((room.width() - FrameAllowance.width()) / DesignClientSize.width(),
        (room.height() - FrameAllowance.height()) / DesignClientSize.height());
    if (fit >= 1 - 1e-9 || fit <= 0)
        return;
    SetWindowScale(fit);
}

qreal WindowScale()
{
    return windowScale;
}

void SetWindowScale(qreal scale)
{
    windowScale = scale;
}
