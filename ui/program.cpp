// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include "display_scale.h"
#include "start_up_checks.h"

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>

#include <cstdlib>

namespace {

const char* const NoDisplayText = "Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею.";
const char* const UnusableDisplayText = "Корнявке не удалось открыть окно на этом рабочем столе.";

QtMessageHandler toolkitHandler = nullptr;

// The platform asked for, without its options, and where: the -platform argument, which the toolkit prefers, or
// QT_QPA_PLATFORM.
struct PlatformRequest {
    QString name;
    bool fromArguments = false;
};

PlatformRequest request;

PlatformRequest RequestedPlatform(int argc, char* argv[])
{
    const auto withoutOptions = [](const QString& platform) { return platform.section(u';', 0, 0).section(u':', 0, 0).trimmed(); };
    PlatformRequest found;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            found = { withoutOptions(QString::fromLocal8Bit(argv[++i])), true };
    }
    if (found.name.isEmpty())
        found = { withoutOptions(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))), false };
    return found;
}

// The platform plug-ins the toolkit found, as its fatal message lists them; empty if it lists none.
QStringList AvailablePlatforms(const QString& fatalText)
{
    static const QRegularExpression list(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = list.match(fatalText);
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", ")) : QStringList();
}

QString MissingPlatformText(const QString& platform, bool fromArguments = false)
{
    if (platform == QStringLiteral("wayland"))
        return QStringLiteral("Корнявке нужен модуль Qt для Wayland: установите пакет qt6-wayland.");
    if (platform == QStringLiteral("xcb"))
        return QStringLiteral("Корнявке нужен модуль Qt для X11: установите пакет libqt6gui6.");
    if (fromArguments)
        return QStringLiteral("Корнявке не найден модуль Qt «%1», названный в параметре -platform.").arg(platform);
    return QStringLiteral("Корнявке не найден модуль Qt «%1», названный в QT_QPA_PLATFORM.").arg(platform);
}

// One line that names the cause: no display at all, a missing plug-in for the display that is there, or a
// display that is there but could not be used.
QString StartUpFailureText(const QString& fatalText)
{
    const QStringList available = AvailablePlatforms(fatalText);
    const QString& requested = request.name;
    const bool x11 = X11DisplayThere();
    const bool wayland = WaylandDisplayThere();
    if (!available.isEmpty()) {
        if (!requested.isEmpty() && !available.contains(requested))
            return MissingPlatformText(requested, request.fromArguments);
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
    SayAtStartUp(StartUpFailureText(message) + u'\n' + message);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void GuardStartUp(int argc, char* argv[])
{
    request = RequestedPlatform(argc, argv);
    IgnoreUnusableScaleValues();
    // The screen reader bridge starts with the first window, which no display means never.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        AvoidUnansweringSessionBus();
    toolkitHandler = qInstallMessageHandler(StartUpMessage);
}

void SetUpApplication(QApplication& application)
{
    qInstallMessageHandler(nullptr);
    application.setApplicationName(QStringLiteral("kornyavka"));
    application.setApplicationVersion(QStringLiteral(KORNYAVKA_VERSION));
    // Ties the windows to the installed desktop entry, whose icon and name a Wayland desktop shows.
    application.setDesktopFileName(QStringLiteral("io.github.kornyavka.Kornyavka"));
    // With their sizes given, the images are decoded only when a window needs one, not at start-up.
    QIcon icon;
    for (int size : { 16, 32, 48, 128 })
        icon.addFile(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
    FitWindowsToScreen();
}
