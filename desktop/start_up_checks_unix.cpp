// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "start_up_checks.h"

#include "x_display.h"
#include "x_resources.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

QString MissingPlatformText(const QString& platform, bool fromArguments = false)
{
    if (platform == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен модуль Qt для Wayland: установите пакет qt6-wayland.");
    if (platform == QStringLiteral("xcb"))
        return QStringLiteral("Корнявке нужен модуль Qt для X11: установите пакет libqt6gui6.");
    if (fromArguments)
        return QStringLiteral("Корнявка не нашла модуль Qt «%1», указанный в параметре -platform.").arg(platform);
    return QStringLiteral("Корнявка не нашла модуль Qt «%1», указанный в QT_QPA_PLATFORM.").arg(platform);
}

// A Wayland compositor's socket named in WAYLAND_DISPLAY exists.
bool WaylandDisplayThere()
{
    const QString name = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        return false;
    return QFileInfo::exists(name.startsWith(u'/') ? name : QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + u'/' + name);
}

// Whether the toolkit opens the X display for the platform asked for. Where a Wayland desktop is there, the toolkit
// tries it first, and the X server may not even be running yet.
bool OpensXDisplay(const PlatformRequest& request)
{
    const bool waylandFirst = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return request.name == QStringLiteral("xcb") || (request.name.isEmpty() && !waylandFirst);
}

// How the X display in DISPLAY met the probe: probed once at start, for both checks that ask.
XAnswer ProbedDisplay()
{
    static const XAnswer answer = ProbeX(ParseXDisplay(qgetenv("DISPLAY")));
    return answer;
}

} // namespace

void NoteAtStartUp(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void SayStartUpFailure(const QString& text)
{
    NoteAtStartUp(text);
}

// Debian's toolkit loads its platform plug-ins from files, found only as the application starts.
QStringList BuiltInPlatforms()
{
    return {};
}

QString StartUpFailureText(const PlatformRequest& request, const QStringList& available)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const XAddress xAddress = ParseXDisplay(display);
    const bool x11 = ProbeX(xAddress) != XAnswer::Unreachable;
    const bool wayland = WaylandDisplayThere();
    const QString& requested = request.name;
    if (!available.isEmpty()) {
        if (!requested.isEmpty() && !available.contains(requested))
            return MissingPlatformText(requested, request.fromArguments);
        if (requested.isEmpty() && wayland && !x11 && !available.contains(QStringLiteral("wayland")))
            return MissingPlatformText(QStringLiteral("wayland"));
        if (requested.isEmpty() && x11 && !available.contains(QStringLiteral("xcb")))
            return MissingPlatformText(QStringLiteral("xcb"));
    }
    if (x11 || wayland)
        return QStringLiteral("Корнявке не удалось открыть окно на этом рабочем столе.");
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею.");
    if (display.isEmpty() || requested == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в WAYLAND_DISPLAY, не найден.")
            .arg(QString::fromLocal8Bit(waylandDisplay));
    if (xAddress.number < 0)
        return QStringLiteral("Корнявке нужен графический рабочий стол: «%1» в DISPLAY — не адрес дисплея.")
            .arg(QString::fromLocal8Bit(display));
    return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в DISPLAY, не найден.")
        .arg(QString::fromLocal8Bit(display));
}

QString SilentDisplayText(const PlatformRequest& request)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (!OpensXDisplay(request) || display.isEmpty() || ProbedDisplay() != XAnswer::Silent)
        return {};
    return QStringLiteral("Корнявке нужен графический рабочий стол: дисплей «%1», указанный в DISPLAY, не отвечает.")
        .arg(QString::fromLocal8Bit(display));
}

int DesktopFontDpi(const PlatformRequest& request)
{
    if (!OpensXDisplay(request) || qEnvironmentVariableIsEmpty("DISPLAY") || ProbedDisplay() != XAnswer::Answers)
        return 0;
    return DisplayXftDpi();
}
