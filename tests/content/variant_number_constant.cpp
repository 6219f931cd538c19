// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Compiled by the variant_number_constant tests alone (tests/CMakeLists.txt), never linked: a variant's number written
// as a constant compiles from 1 to 6 and is refused outside.
#include "word_bank.h"

constexpr VariantNumber Written(KORNYAVKA_VARIANT_NUMBER);
static_assert(Written.Number() == KORNYAVKA_VARIANT_NUMBER);
