// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Compiled by the variant_table tests alone (tests/CMakeLists.txt), never linked: a table of what differs between
// the variants compiles with one row for each variant in its place, and is refused with a row missing, one too many,
// or one out of place.
#include "word_bank.h"

struct Row {
    VariantNumber Variant;
    int Fact;
};

// KORNYAVKA_ROWS: 6 rows in order; 5 or 7 rows; 0 for six rows with the third and fourth swapped.
// clang-format off
constexpr VariantTable<Row> Rows = RowPerVariant<Row>({
    { VariantNumber(1), 1 },
    { VariantNumber(2), 2 },
#if KORNYAVKA_ROWS == 0
    { VariantNumber(4), 4 },
    { VariantNumber(3), 3 },
#else
    { VariantNumber(3), 3 },
#if KORNYAVKA_ROWS != 5
    { VariantNumber(4), 4 },
#endif
#endif
    { VariantNumber(5), 5 },
    { VariantNumber(6), 6 },
#if KORNYAVKA_ROWS == 7
    { VariantNumber(6), 6 },
#endif
});
// clang-format on

static_assert(Rows[2].Fact == 3);
