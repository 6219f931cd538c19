// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// What assistive technology is told every widget of a class is. A plain QWidget subclass is announced as a filler,
// which screen readers pass over as layout: the windows must read as windows, the squares as texts and the
// announcer as a status bar holding a notification and its text. Each such class names its role in its own
// declaration, in one line: Q_CLASSINFO("AccessibleRole", "Window"), with a name from QAccessible::Role; its
// subclasses keep it. This makes those roles known, once, before the first widget is asked about: the program's
// windows call it as they are made, and every other widget with a role of its own lives inside one of them.
void ExposeClassRoles();

// The name assistive technology gives the program itself, in its own letters rather than the executable's. The
// toolkit's way, the application's display name, would also be added to every window title; this leaves the titles
// and the window class alone. Called before the first window is shown.
void NameApplicationForAssistiveTechnology(const QString& name);
