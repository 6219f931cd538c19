// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform_request.h"

#include <QString>
#include <QStringList>

// What the program learns about its surroundings before the application exists, and how it tells the person who
// started it; one half per system (start_up_checks_unix.cpp, start_up_checks_win.cpp).

// A remark the program goes on after (a value it ignores, a service it runs without): one line.
void NoteAtStartUp(const QString& text);

// Why the program cannot start, just before it ends: a line of ours followed by the toolkit's own text.
void SayStartUpFailure(const QString& text);

// The cause, in one Russian line, of the toolkit's failure to open a window, given the platform asked for and the
// plug-ins the toolkit found (empty where it lists none).
QString StartUpFailureText(const PlatformRequest& request, const QStringList& availablePlatforms);

// Before the application exists: the platform plug-ins known to be there already, where they are built into the
// program (empty where the toolkit looks for them only as it starts).
QStringList BuiltInPlatforms();

// Before the application exists: the cause, in one Russian line, where the display the toolkit would open takes the
// connection but does not answer it within a moment, on which the toolkit would wait for ever; empty otherwise
// (where the display answers, or is not there, which the toolkit's own failure tells).
QString SilentDisplayText(const PlatformRequest& request);

// Before the application exists: the font resolution that the X display the toolkit will open sets in Xft.dpi, where
// that display answers; 0 where it sets none, or the platform is not X.
int DesktopFontDpi(const PlatformRequest& request);
