// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// How the announcer's words reach a screen reader, by what the toolkit has to tell them with: one source file per way,
// chosen when the program is built.
// The announcer is shown anew for each utterance; `notification` is the notification inside it.
void HandToScreenReader(QWidget& announcer, QWidget& notification, const QString& words);
