// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The exercise content: six built-in banks of past-tense verb forms with a gap and the letter that fills it.

using VariantNumber = int; // 1 to 6
using AnswerLetter = std::string_view; // one of AnswerLetters, UTF-8

inline constexpr int VariantCount = 6;
inline constexpr int PoolSize = 21;

// The captions of the four answer buttons: Cyrillic и, е, а and the capital Я.
inline constexpr std::array<AnswerLetter, 4> AnswerLetters { "и", "е", "а", "Я" };

struct WordItem {
    std::string_view Prompt;
    AnswerLetter Answer;
};

using WordBank = std::array<WordItem, PoolSize>;

// The bank of a variant; a number outside 1 to 6 is clamped into that range.
const WordBank& GetWordBank(VariantNumber variant);
