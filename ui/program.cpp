// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// While the application is being created, the toolkit's own complaints about the display are replaced by ours.
void StartUpMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("Корнявке нужен графический рабочий стол: не удалось подключиться к дисплею.\n", stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void GuardMissingDisplay()
{
    qInstallMessageHandler(StartUpMessage);
}

void SetUpApplication(QApplication& application)
{
    qInstallMessageHandler(nullptr);
    application.setApplicationName(QStringLiteral("kornyavka"));
    application.setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the installed desktop entry, whose icon and name a Wayland desktop shows.
    application.setDesktopFileName(QStringLiteral("io.github.kornyavka.Kornyavka"));
    // With their sizes given, the images are decoded only when a window needs one, not at start-up.
    QIcon icon;
    for (int size : { 16, 32, 48, 128 })
        icon.addFile(QStringLiteral(":/assets/icon/kornyavka-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
}
