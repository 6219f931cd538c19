// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

// The exercise content: six built-in banks of past-tense verb forms with a gap and the letter that fills it.

inline constexpr int VariantCount = 6;
inline constexpr int PoolSize = 21;

// The number of a variant, 1 to 6, as the pupil reads it. It is checked once, where a number becomes a
// VariantNumber, so every bank, quiz and window looked up by it exists. A number outside 1 to 6 is a fault of the
// caller, never a variant: written as a constant it does not compile, and at run time it stops the program rather
// than open a variant nobody chose.
class VariantNumber {
public:
    constexpr explicit VariantNumber(int number)
        : number(number)
    {
        if (number < 1 || number > VariantCount)
            std::abort();
    }

    // The number shown and spoken: 1 to 6.
    constexpr int Number() const { return number; }
    // Where the variant sits in a table of all six, from 0.
    constexpr std::size_t Index() const { return static_cast<std::size_t>(number - 1); }

    constexpr bool operator==(const VariantNumber&) const = default;
    friend constexpr bool operator<(VariantNumber a, VariantNumber b) { return a.number < b.number; }

private:
    int number;
};

template <std::size_t... Index> consteval std::array<VariantNumber, sizeof...(Index)> NumberedVariants(std::index_sequence<Index...>)
{
    return { VariantNumber(static_cast<int>(Index) + 1)... };
}

// Every variant, in the order of their numbers.
inline constexpr std::array<VariantNumber, VariantCount> AllVariants = NumberedVariants(std::make_index_sequence<VariantCount> {});

// A table of what differs between the variants, one row for each in the order of their numbers. It is made only of
// exactly VariantCount rows, so a table with a row missing or one too many does not compile, where a std::array
// would fill the gap with an empty row. A row that names its variant (a member Variant) must stand at its place.
template <typename Row> using VariantTable = std::array<Row, VariantCount>;

template <typename Row, std::size_t RowCount> consteval VariantTable<Row> RowPerVariant(const Row (&rows)[RowCount])
{
    static_assert(RowCount == VariantCount, "one row for each variant");
    if constexpr (requires { rows[0].Variant.Index(); }) {
        for (std::size_t index = 0; index < RowCount; ++index) {
            if (rows[index].Variant.Index() != index)
                std::abort();
        }
    }
    return std::to_array(rows);
}

using AnswerLetter = std::string_view; // one of AnswerLetters, UTF-8

// The four answer letters, Cyrillic и, е, а and the capital Я: the captions of the variant windows' answer buttons,
// each of which answers with its own (ui/variant_design.cpp).
inline constexpr std::array<AnswerLetter, 4> AnswerLetters { "и", "е", "а", "Я" };

// A letter that makes a word the dictionary knows, which the drill still counts wrong, and why (shown to teachers).
struct RefusedLetter {
    AnswerLetter Letter;
    std::string_view Reason; // UTF-8, Russian
};

struct WordItem {
    std::string_view Prompt;
    AnswerLetter Answer;
    // A second letter that also makes a past tense of a real verb (та...л: таял and таил). The pupil cannot tell
    // which verb is meant, so both are right. Empty where only Answer makes a word.
    AnswerLetter SecondAnswer {};
    RefusedLetter Refused {};
};

// The prompt with its gap filled by the letter, as the word is written: "та...л" with "Я" is "таял".
std::string WholeWord(std::string_view prompt, AnswerLetter letter);

using WordBank = std::array<WordItem, PoolSize>;

// One variant's exercise: its bank, and how far into it the first draw of a run reaches, which is why the order of
// the items matters.
struct VariantBank {
    VariantNumber Variant;
    WordBank Items;
    // The first draw of a run picks among items 0 to FirstDrawSpan - 1, the later ones among all of them.
    int FirstDrawSpan;
};

const VariantBank& GetVariantBank(VariantNumber variant);
const WordBank& GetWordBank(VariantNumber variant);
