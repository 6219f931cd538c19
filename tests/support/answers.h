// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A letter that is not the right one, for a wrong answer: "е" where "и" is right, else "и".
inline std::string WrongLetter(const std::string& right)
{
    return right == "и" ? "е" : "и";
}
