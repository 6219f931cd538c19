// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "word_bank.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QCloseEvent;
class QEvent;
class QRadioButton;

// The main menu Form1: six option buttons, of which only a left-button press chooses a variant.
class MainMenuWindow : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Window")

public:
    MainMenuWindow(std::function<void(VariantNumber)> variantChosen, std::function<void()> exitProgram, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OptionMouseDown(VariantNumber variant);

    std::function<void(VariantNumber)> variantChosen;
    std::function<void()> exitProgram;
    QButtonGroup* optionGroup;
    std::array<QRadioButton*, VariantCount> options {};
};
