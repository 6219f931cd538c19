// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "navigator.h"
#include "variant_window.h"

#include "driver.h"
#include "scripted_random.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// The whole program as the pupil meets it: the navigator on scripted randomness with its menu on show, and the
// presses that move between its windows. A test class opens it in init() and closes it in cleanup().
class NavigatorFixture {
public:
    // Opens the menu, "Выход" running the exit action; false where the menu is never exposed.
    [[nodiscard]] bool Open(std::function<void()> exit = [] {})
    {
        random = std::make_unique<ScriptedRandom>();
        navigator = std::make_unique<Navigator>(*random, std::move(exit));
        navigator->Open();
        return QTest::qWaitForWindowExposed(&navigator->Menu());
    }

    // The windows go before the randomness they draw from.
    void Close()
    {
        navigator.reset();
        random.reset();
    }

    // The menu's option of a variant, or null.
    QRadioButton* Option(int variant) const { return Control<QRadioButton>(navigator->Menu(), QStringLiteral("Option%1").arg(variant)); }

    // A left press and release on the option, as the pupil chooses a variant: its window, or null where none came.
    VariantWindow* PressOption(int variant) const
    {
        QRadioButton* option = Option(variant);
        if (!option)
            return nullptr;
        QTest::mousePress(option, Qt::LeftButton);
        QTest::mouseRelease(option, Qt::LeftButton);
        return navigator->ExistingVariantWindow(VariantNumber(variant));
    }

    // A left press and release on "Повторить".
    static void PressReset(VariantWindow& window)
    {
        auto* reset = Control<QPushButton>(window, QStringLiteral("Command4"));
        QTest::mousePress(reset, Qt::LeftButton);
        QTest::mouseRelease(reset, Qt::LeftButton);
    }

    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<Navigator> navigator;
};
