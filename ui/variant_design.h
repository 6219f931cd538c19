// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "design.h"
#include "word_bank.h"

#include <array>

// The two orders in which Tab goes through a variant window's buttons.
enum class TabOrder { A, B };

// One variant window as designed: its title, its controls at their places in twips (the squares are placed apart)
// and its tab order. The window is built from it, and the warm-up of the first choice draws what it shows.
struct VariantDesign {
    const char* Title; // UTF-8
    ControlDesign Label1, Command6, Command2, Command1, Command5, Label2, Label5, Label6, Label4, Label3, Command4, Command3;
    TabOrder Order;

    // The labels and push buttons, in the order above.
    constexpr std::array<const ControlDesign*, 12> Controls() const
    {
        return { &Label1, &Command6, &Command2, &Command1, &Command5, &Label2, &Label5, &Label6, &Label4, &Label3, &Command4, &Command3 };
    }
};

VariantDesign DesignOf(VariantNumber variant);
