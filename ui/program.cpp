// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include "after_first_paint.h"
#include "display_scale.h"
#include "program_icon.h"
#include "start_up_checks.h"
#include "text_warm_up.h"

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>

#include <cstdlib>

namespace {

QtMessageHandler toolkitHandler = nullptr;
PlatformRequest request;
QString screenReaderNote;

// The toolkit takes the last -platform argument (also written --platform) over QT_QPA_PLATFORM; a list of
// platforms ("wayland;xcb") is tried from its first.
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

// While the application is being created: the toolkit's messages go their usual way, and a fatal one is preceded by
// a line in Russian that says what is wrong; then the program ends with status 1 instead of a core dump.
void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        toolkitHandler(type, context, message);
        return;
    }
    SayStartUpFailure(StartUpFailureText(request, AvailablePlatforms(message)) + u'\n' + message);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void GuardStartUp(int argc, char* argv[])
{
    request = RequestedPlatform(argc, argv);
    // A platform that is known not to be there fails now, before the toolkit's own message would come first.
    const QStringList builtIn = BuiltInPlatforms();
    if (!request.name.isEmpty() && !builtIn.isEmpty() && !builtIn.contains(request.name, Qt::CaseInsensitive)) {
        SayStartUpFailure(StartUpFailureText(request, builtIn));
        std::exit(EXIT_FAILURE);
    }
    // A display that takes the connection and then says nothing would hold the toolkit up for ever, with no window.
    if (const QString silent = SilentDisplayText(request); !silent.isEmpty()) {
        SayStartUpFailure(silent);
        std::exit(EXIT_FAILURE);
    }
    IgnoreUnusableScaleValues();
    IgnoreUnusableFontDpi(DesktopFontDpi(request));
    screenReaderNote = PrepareScreenReaderLink();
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
    if (!screenReaderNote.isEmpty())
        NoteAtStartUp(screenReaderNote);
    FitWindowsToScreen();
}
