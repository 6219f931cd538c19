// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "design.h"
#include "word_bank.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

// The main menu as designed, in twips: its options, its picture's box, its labels and its font.

struct OptionDesign {
    VariantNumber Variant;
    TwipsBox Twips;
    // Where Tab comes to the option, from 0: not by number.
    std::size_t FocusPlace;
};

// Two rows of three, columns 1200 twips apart, rows 600 apart.
inline constexpr VariantTable<OptionDesign> OptionDesigns = RowPerVariant<OptionDesign>({
    { VariantNumber(1), { 3120, 3360, 615, 375 }, 4 },
    { VariantNumber(2), { 4320, 3360, 615, 375 }, 0 },
    { VariantNumber(3), { 5520, 3360, 615, 375 }, 1 },
    { VariantNumber(4), { 3120, 3960, 615, 375 }, 2 },
    { VariantNumber(5), { 4320, 3960, 615, 375 }, 3 },
    { VariantNumber(6), { 5520, 3960, 615, 375 }, 5 },
});

inline constexpr TwipsBox PictureBox { 6960, 2760, 1965, 2070 };

// The options in the order Tab goes through them. Every place is taken by exactly one option, or the table does not
// compile.
inline constexpr VariantTable<VariantNumber> FocusOrder = [] {
    VariantTable<VariantNumber> order = AllVariants;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const auto there = std::ranges::count(OptionDesigns, place, &OptionDesign::FocusPlace);
        if (there != 1)
            std::abort();
        order[place] = std::ranges::find(OptionDesigns, place, &OptionDesign::FocusPlace)->Variant;
    }
    return order;
}();

// The window's font, which the option buttons use.
inline constexpr qreal WindowPoints = 13.5;

// The heading, the invitation and the footer; the footer is in the window's font.
inline constexpr std::array<ControlDesign, 3> LabelDesigns { {
    { "Label2", "Верослов", { 360, 480, 8655, 1335 }, DesignFace::MsSansSerif, 24, Qt::AlignCenter },
    { "Label1", "Выберите вариант", { 3000, 2280, 3615, 735 }, DesignFace::MsSansSerif, 18, Qt::AlignLeft | Qt::AlignVCenter, true },
    { "Label3", "Пиши без ошибок — у тебя всё получится!", { 1800, 6360, 5655, 375 }, DesignFace::MsSansSerif, WindowPoints },
} };
