// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "word_bank.h"

#include <array>
#include <functional>
#include <memory>

class MainMenuWindow;
class RandomSource;
class VariantWindow;

// How the windows meet: the Navigator owns the menu and the six variant windows. The menu reports a left press on
// an option as VariantChosen(n); the Navigator hides the menu, shows variant n's window (created, and its quiz
// started, on the first choice only) and starts its clock. "Повторить" resets the quiz and comes back through
// ReturnToMenu(n); "Выход" and a window's close button come through ExitProgram. Windows are hidden, never destroyed,
// so each keeps its quiz until the program ends, and after start-up exactly one window is on show, hiding first.
class Navigator {
public:
    // The exit action ends the process by default; tests replace it.
    explicit Navigator(RandomSource& random, std::function<void()> exitAction = {});
    ~Navigator();

    // Creates and shows the menu, then delivers events until the program ends.
    int Run();
    // Creates and shows the menu: everything Run does before the event loop. Run gives its copy number among the
    // copies of the program running (CopyNumber, other_copies.h), by which a later copy's menu is placed apart.
    void Open(int copyNumber = 0);

    void OpenVariant(VariantNumber variant);
    void ReturnToMenu(VariantNumber variant);
    void ExitProgram();
    VariantWindow& VariantWindowFor(VariantNumber variant);

    MainMenuWindow& Menu() const { return *menu; }
    // The window of a variant if it has been created, else null.
    VariantWindow* ExistingVariantWindow(VariantNumber variant) const;

private:
    RandomSource& random;
    std::function<void()> exitAction;
    std::unique_ptr<MainMenuWindow> menu;
    std::array<std::unique_ptr<VariantWindow>, VariantCount> variantWindows;
};
