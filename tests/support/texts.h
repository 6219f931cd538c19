// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "word_bank.h"

#include <QString>
#include <QStringList>

#include <string_view>

// The engine's UTF-8 texts as the windows show them.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every prompt of the six banks, in bank and index order.
inline QStringList AllPrompts()
{
    QStringList prompts;
    for (VariantNumber variant = 1; variant <= VariantCount; ++variant) {
        for (const WordItem& item : GetWordBank(variant))
            prompts.append(ToQString(item.Prompt));
    }
    return prompts;
}
