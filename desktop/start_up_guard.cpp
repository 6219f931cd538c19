// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "start_up_guard.h"

#include "platform_request.h"
#include "scale_values.h"
#include "screen_reader_link.h"
#include "start_up_checks.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

QtMessageHandler toolkitHandler = nullptr;
PlatformRequest request;
QString screenReaderNote;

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
    request = RequestedPlatform(QList<QByteArray>(argv, argv + argc), qgetenv("QT_QPA_PLATFORM"));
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

void EndStartUpGuard()
{
    qInstallMessageHandler(nullptr);
    if (!screenReaderNote.isEmpty())
        NoteAtStartUp(screenReaderNote);
}
