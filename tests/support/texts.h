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
    for (const VariantNumber variant : AllVariants) {
        for (const WordItem& item : GetWordBank(variant))
            prompts.append(FromUtf8(item.Prompt));
    }
    return prompts;
}
