// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QAbstractButton;
class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// What a screen reader is handed differs with the system's bridge, and each system has a file of its own for it
// (system_accessibility_unix.cpp, system_accessibility_win.cpp), which also holds how the announcer's words reach
// the screen reader (Announcer::Voice, Announcer::FitToSystem). Linux's bridge passes on a notification as it is
// shown and every name; Windows' passes on neither, only a notification event (made of the toolkit's announcement,
// or before Qt 6.8 of a value change to a text), and gives every element with an action interface an Invoke that
// the screen reader offers as a click.

// The interface of a widget whose class names its role, for ExposeClassRoles.
QAccessibleInterface* RoledInterface(QWidget* widget, QAccessible::Role role);

// An interface the system needs in place of the toolkit's own, or nullptr where the toolkit's serves; asked with
// each class name of an object, the most derived first.
QAccessibleInterface* SystemInterface(const QString& className, QObject* object);

// Marks a button that acts at a left press only, as the pupil's mouse or a screen reader's own click gives it, and
// not when it is clicked: where the system's bridge offers a click of its own (Windows' Invoke), it has none.
void ExposeAsPressOnly(QAbstractButton* button);

// The name of the prompt on show: as it is drawn where review reads it with the screen's other texts, as it is
// spoken where a screen reader reads each element by its name.
QString PromptName(const QString& prompt);
