// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "word_bank.h"

#include <string>

// A letter that is right neither as the answer nor as the second answer, for a wrong answer: the first of и, е, а.
inline std::string WrongLetter(const std::string& right, const std::string& second = {})
{
    for (const AnswerLetter letter : AnswerLetters) {
        if (letter != right && letter != second)
            return std::string(letter);
    }
    return {};
}
