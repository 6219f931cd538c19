// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// A screen reader's voice inside a window, of no size, never focused and never painted: a sighted pupil sees nothing
// of it. To assistive technology it is a status bar holding a notification, and the notification holds the text as a
// label of its own; the status bar bears the text as its name too, for tools that list names. A screen reader speaks a
// notification the moment it is shown, brailles its label, and names no role for one in a status bar, so the pupil
// hears the words alone.
class Announcer : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StatusBar")

public:
    explicit Announcer(QWidget* window);

    // What is spoken each time the window has come up. It waits for the window to be active and its focus set: a
    // screen reader cuts what it is saying when it presents a window switch.
    void SetStanding(const QString& text);
    // Spoken at once.
    void Say(const QString& text);
    // A short line for a screen reader's review, just below the strip of squares, so that the pupil who goes up from
    // the bottom of the window hears the counts before the twenty squares, which stay readable one by one.
    void SetStripSummary(const QRect& strip, int right, int wrong, int unanswered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Record(const QString& words);
    void SayStandingIfDue();
    // How the words reach a screen reader, which differs with the system's bridge (system_accessibility_*.cpp).
    void FitToSystem();
    void Voice(const QString& words);

    QWidget* notification = nullptr;
    QWidget* text = nullptr;
    QWidget* summary = nullptr;
    QString standing;
    bool standingDue = false;
};
