// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The exercise content: six built-in banks of past-tense verb forms with a gap and the letter that fills it.

inline constexpr int VariantCount = 6;
inline constexpr int PoolSize = 21;

// The number of a variant, 1 to 6. It is checked once, where a number becomes a VariantNumber: one outside that
// range is taken as the nearest variant, so every bank, quiz and window looked up by it exists.
class VariantNumber {
public:
    constexpr VariantNumber(int number)
        : number(std::clamp(number, 1, VariantCount))
    {
    }

    constexpr operator int() const { return number; }
    // Where the variant sits in a table of all six, from 0.
    constexpr std::size_t Index() const { return static_cast<std::size_t>(number - 1); }

private:
    int number;
};

using AnswerLetter = std::string_view; // one of AnswerLetters, UTF-8

// The captions of the four answer buttons: Cyrillic и, е, а and the capital Я.
inline constexpr std::array<AnswerLetter, 4> AnswerLetters { "и", "е", "а", "Я" };

struct WordItem {
    std::string_view Prompt;
    AnswerLetter Answer;
};

using WordBank = std::array<WordItem, PoolSize>;

const WordBank& GetWordBank(VariantNumber variant);
