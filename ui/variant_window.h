// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class Announcer;
class ProgressSquare;
class QLabel;
class QPushButton;
class QTimer;
class RandomSource;

// The quiz window of one variant (Form2 to Form7): turns the pupil's presses and the clock into Quiz operations and
// shows the Quiz's observable state after each of them.
class VariantWindow : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Window")

public:
    // Creates the window with every control at its design place and runs its load step, so the first item is on show
    // before the window is first shown. The clock runs from here on.
    VariantWindow(VariantNumber variant, RandomSource& random, std::function<void(VariantNumber)> returnToMenu,
        std::function<void()> exitProgram, QWidget* parent = nullptr);

    void StartClock();
    const Quiz& VariantQuiz() const { return quiz; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void AnswerClick(const std::string& letter);
    void Timer1Timer();
    void Command4MouseDown();
    void Command3Click();

    // Takes the later clicks of a double or triple click the pupil began on the window shown before this one (the
    // first press brought this one up under the pointer), so that they answer nothing.
    bool SwallowsLeftOverClick(const QObject* watched, const QEvent* event);
    void QuietResetHintAtOpening(const QObject* watched, const QEvent* event);

    // Input the window system had queued for the window before the program hid it still reaches it: the pupil's
    // press or key on what has gone, which answers nothing until the window is on show again.
    bool TakesInput() const { return !hiddenByProgram; }

    void ShowQuizState();
    void ShowSeconds();
    void SyncTimer1();
    // The prompt on show, or the result once the run is over, worded for a screen reader.
    QString StateForTheEar() const;

    VariantNumber variant;
    Quiz quiz;
    std::function<void(VariantNumber)> returnToMenu;
    std::function<void()> exitProgram;

    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* label4 = nullptr;
    QLabel* label5 = nullptr;
    QLabel* label6 = nullptr;
    QPushButton* command1 = nullptr;
    QPushButton* command2 = nullptr;
    QPushButton* command3 = nullptr;
    QPushButton* command4 = nullptr;
    QPushButton* command5 = nullptr;
    QPushButton* command6 = nullptr;
    std::array<ProgressSquare*, QuestionCount> shape1 {};
    QTimer* timer1 = nullptr;
    Announcer* announcer = nullptr;
    QElapsedTimer shownFor;
    bool pressedSinceShown = false;
    // The clicks left over from one begun elsewhere, while they go on: where the last of them was, and when.
    struct LeftOverClicks {
        QPointF Place;
        quint64 Timestamp = 0;
    };
    std::optional<LeftOverClicks> leftOver;
    bool hiddenByProgram = false;
};
