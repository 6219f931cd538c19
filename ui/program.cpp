// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "program.h"

#include "after_first_paint.h"
#include "display_scale.h"
#include "program_icon.h"
#include "start_up_guard.h"
#include "text_warm_up.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication(QApplication& application)
{
    EndStartUpGuard();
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
    FitWindowsToScreen();
}
