// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "variant_window.h"

#include "answers.h"
#include "window_design.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

// What the tests do to the windows as a pupil would, and what they read back of them.

// A control of a window by its design name (Command1, Label3, Shape1_0, Timer1, ...), or null.
template <class T = QWidget> T* Control(const QObject& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// The design name of the answer button that shows the letter.
inline QString ButtonOfLetter(const std::string& letter)
{
    static const std::map<std::string, QString> names {
        { "и", QStringLiteral("Command1") },
        { "е", QStringLiteral("Command2") },
        { "а", QStringLiteral("Command5") },
        { "Я", QStringLiteral("Command6") },
    };
    return names.at(letter);
}

// The button of the right letter for the item on show, or of a wrong one.
inline QPushButton* AnswerButton(const VariantWindow& window, bool right)
{
    const Quiz& quiz = window.VariantQuiz();
    return Control<QPushButton>(
        window, ButtonOfLetter(right ? quiz.CurrentAnswer() : WrongLetter(quiz.CurrentAnswer(), quiz.CurrentSecondAnswer())));
}

// Answers the item on show with a left click on its right button or on a wrong one.
inline void PressAnswer(VariantWindow& window, bool right)
{
    QTest::mouseClick(AnswerButton(window, right), Qt::LeftButton);
}

// The program's windows that are on show.
inline QList<QWidget*> WindowsOnShow()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    return shown;
}

// The texts a control may show: what it shows now and, in a variant window, every text it can show in a run; empty
// ones left out.
inline QStringList TextsOf(const QWidget* control)
{
    QStringList texts;
    if (control->window()->objectName() != QStringLiteral("Form1"))
        texts = TextsShownBy(control->objectName());
    if (const auto* label = qobject_cast<const QLabel*>(control))
        texts.append(label->text());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        texts.append(button->text());
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}
