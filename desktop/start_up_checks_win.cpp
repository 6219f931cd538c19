// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Windows' half of the start-up checks. The desktop is always there and the platform plug-in is built into the
// program, so only a platform asked for by name can be missing; a windowed program has no terminal, so a failure is
// told in a message box.
#include "start_up_checks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <qt_windows.h>

#include <cstdio>

namespace {

const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

// A remark is not worth stopping a pupil for: it goes to a debugger and to a console the program was started from.
void NoteAtStartUp(const QString& text)
{
    OutputDebugStringW(Wide(text + u'\n'));
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void SayStartUpFailure(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
    MessageBoxW(nullptr, Wide(text), L"Корнявка", MB_OK | MB_ICONERROR);
}

QString StartUpFailureText(const PlatformRequest& request, const QStringList& available)
{
    if (!request.name.isEmpty() && !available.isEmpty() && !available.contains(request.name, Qt::CaseInsensitive)) {
        const QString where = request.fromArguments ? QStringLiteral("в параметре -platform") : QStringLiteral("в QT_QPA_PLATFORM");
        return QStringLiteral("Корнявка не нашла модуль Qt «%1», указанный %2.").arg(request.name, where);
    }
    return QStringLiteral("Корнявке не удалось открыть окно.");
}

// The platform plug-ins linked into the program, by the names they answer to.
QStringList BuiltInPlatforms()
{
    QStringList names;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject metaData = plugin.metaData();
        if (!metaData.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactoryInterface")))
            continue;
        for (const QJsonValue key : metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
            names.append(key.toString());
    }
    return names;
}

// The windows plug-in draws on the system's own desktop, which is there as long as the program runs.
QString SilentDisplayText(const PlatformRequest&)
{
    return {};
}

// Windows has no X display.
int DesktopFontDpi(const PlatformRequest&)
{
    return 0;
}
