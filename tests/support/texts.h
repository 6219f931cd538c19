// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "utf8.h"
#include "word_bank.h"

#include <QStringList>

// Every prompt of the six banks, in bank and index order.
inline QStringList AllPrompts()
{
    QStringList prompts;
    for (int variant = 1; variant <= VariantCount; ++variant) {
        for (const WordItem& item : GetWordBank(VariantNumber(variant)))
            prompts.append(FromUtf8(item.Prompt));
    }
    return prompts;
}
