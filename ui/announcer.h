// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QString;

// A screen reader's voice inside a window: a notification of no size, never focused and never painted. A screen
// reader speaks a notification the moment it is shown, and it is shown with its window and anew for each text said.
// A sighted pupil sees nothing of it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // What is spoken whenever the window comes on show.
    void SetStanding(const QString& text);
    // Spoken at once.
    void Say(const QString& text);
};
