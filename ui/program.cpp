// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include "after_first_paint.h"
#include "program_icon.h"
#include "text_warm_up.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const NoDisplayText = "Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею.";
const char* const UnusableDisplayText = "Корнявке не удалось открыть окно на этом рабочем столе.";

QtMessageHandler toolkitHandler = nullptr;

QString Environment(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// An X display named in DISPLAY whose server is there: its local socket exists, or it lies on another host.
bool XDisplayThere()
{
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QString display = Environment("DISPLAY");
    if (display.isEmpty())
        return false;
    const QRegularExpressionMatch match = local.match(display);
    return !match.hasMatch() || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(1));
}

// A Wayland compositor's socket named in WAYLAND_DISPLAY that exists.
bool WaylandDisplayThere()
{
    const QString name = Environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    return QFileInfo::exists(name.startsWith(u'/') ? name : Environment("XDG_RUNTIME_DIR") + u'/' + name);
}

// The platform plug-ins the toolkit found, as its fatal message lists them; empty if it lists none.
QStringList AvailablePlatforms(const QString& fatalText)
{
    static const QRegularExpression list(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = list.match(fatalText);
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", ")) : QStringList();
}

// The first platform asked for in QT_QPA_PLATFORM, without its options.
QString RequestedPlatform()
{
    return Environment("QT_QPA_PLATFORM").section(u';', 0, 0).section(u':', 0, 0).trimmed();
}

QString MissingPlatformText(const QString& platform)
{
    if (platform == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен модуль Qt для Wayland: установите пакет qt6-wayland.");
    if (platform == QStringLiteral("xcb"))
        return QStringLiteral("Корнявке нужен модуль Qt для X11: установите пакет libqt6gui6.");
    return QStringLiteral("Корнявке не найден модуль Qt «%1», названный в QT_QPA_PLATFORM.").arg(platform);
}

// One line that names the cause: no display at all, a missing plug-in for the display that is there, or a
// display that is there but could not be used.
QString StartUpFailureText(const QString& fatalText)
{
    const QStringList available = AvailablePlatforms(fatalText);
    const QString requested = RequestedPlatform();
    const bool x11 = XDisplayThere();
    const bool wayland = WaylandDisplayThere();
    if (!available.isEmpty()) {
        if (!requested.isEmpty() && !available.contains(requested))
            return MissingPlatformText(requested);
        if (requested.isEmpty() && wayland && !x11 && !available.contains(QStringLiteral("wayland")))
            return MissingPlatformText(QStringLiteral("wayland"));
        if (requested.isEmpty() && x11 && !available.contains(QStringLiteral("xcb")))
            return MissingPlatformText(QStringLiteral("xcb"));
    }
    return QString::fromUtf8(x11 || wayland ? UnusableDisplayText : NoDisplayText);
}

// While the application is being created: the toolkit's messages go their usual way, and a fatal one is preceded by
// a line in Russian that says what is wrong; then the program ends with status 1 instead of a core dump.
void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        toolkitHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n%s\n", StartUpFailureText(message).toLocal8Bit().constData(), message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void GuardMissingDisplay()
{
    toolkitHandler = qInstallMessageHandler(StartUpMessage);
}

void SetUpApplication(QApplication& application)
{
    qInstallMessageHandler(nullptr);
    application.setApplicationName(QStringLiteral("kornyavka"));
    application.setApplicationVersion(QStringLiteral(KORNYAVKA_VERSION));
    // Ties the windows to the installed desktop entry, whose icon and name a Wayland desktop shows.
    application.setDesktopFileName(QStringLiteral("io.github.kornyavka.Kornyavka"));
    // The window manager shows the icon a moment after the menu, which is not held back for it; then the first
    // choice of a variant is prepared while the pupil looks at the menu.
    AfterFirstPaint([] {
        QApplication::setWindowIcon(ProgramIcon());
        WarmUpVariantTexts();
    });
}
