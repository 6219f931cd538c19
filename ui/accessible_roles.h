// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QMetaObject;

// What assistive technology is told every widget of a class is. A plain QWidget subclass is announced as a filler,
// which screen readers pass over as layout: the windows must read as windows, the squares as texts and the
// announcer as a status bar holding a notification and its text. Called once per class; gives true, for a static to hold.
bool ExposeClassAs(const QMetaObject& widgetClass, QAccessible::Role role);

// The name assistive technology gives the program itself, in its own letters rather than the executable's. The
// toolkit's way, the application's display name, would also be added to every window title; this leaves the titles
// and the window class alone. Called before the first window is shown.
void NameApplicationForAssistiveTechnology(const QString& name);
