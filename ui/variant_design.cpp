// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "variant_design.h"

namespace {

struct TwipsPlace {
    int Left;
    int Top;
};

// What differs between the six windows; everything else is the same in all of them.
struct VariantLayout {
    const char* Title; // UTF-8
    TwipsPlace Label1;
    TwipsPlace Command6;
    TwipsPlace Command2;
    TwipsPlace Command1;
    TwipsPlace Command5;
    int Label6PointSize;
    TabOrder Order;
};

// clang-format off
constexpr VariantTable<VariantLayout> Layouts = RowPerVariant<VariantLayout>({
    //  title          Label1        Command6      Command2      Command1       Command5      Label6  tab order
    { "Вариант 1", { 240, 1680 }, { 6000, 120 }, { 7680, 735 }, { 7680, 2160 }, { 6000, 3240 }, 24, TabOrder::A },
    { "Вариант 2", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3120 }, 18, TabOrder::B },
    { "Вариант 3", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
    { "Вариант 4", { 240, 1800 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
    { "Вариант 5", { 120, 1560 }, { 5880, 120 }, { 7560, 720 }, { 7560, 2145 }, { 5880, 3000 }, 24, TabOrder::B },
    { "Вариант 6", { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrder::B },
});
// clang-format on

constexpr TwipsBox At(TwipsPlace place, int width, int height)
{
    return { place.Left, place.Top, width, height };
}

// The caption of an answer button: the letter it answers with, of AnswerLetters (и, е, а, Я).
constexpr const char* Letter(std::size_t index)
{
    return AnswerLetters[index].data();
}

constexpr VariantDesign DesignOf(const VariantLayout& layout)
{
    using enum DesignFace;
    // clang-format off
    return {
        .Title    = layout.Title,
        .Label1   = { "Label1",   "",                      At(layout.Label1, 7215, 1095),   Arial,       36, Qt::AlignCenter },
        .Command6 = { "Command6", Letter(3),               At(layout.Command6, 1455, 1215), MsSansSerif, 33 },
        .Command2 = { "Command2", Letter(1),               At(layout.Command2, 1335, 1080), MsSansSerif, 48 },
        .Command1 = { "Command1", Letter(0),               At(layout.Command1, 1335, 1080), MsSansSerif, 48 },
        .Command5 = { "Command5", Letter(2),               At(layout.Command5, 1575, 1095), MsSansSerif, 48 },
        .Label2   = { "Label2",   "Правильных ответов - ", { 120, 5160, 4815, 615 },        MsSansSerif, 24 },
        .Label5   = { "Label5",   "",                      { 4920, 5160, 975, 615 },        MsSansSerif, 24 },
        .Label6   = { "Label6",   "",                      { 6120, 5160, 2895, 615 },       MsSansSerif, qreal(layout.Label6PointSize) },
        .Label4   = { "Label4",   "Время -",               { 120, 6000, 1815, 615 },        MsSansSerif, 24 },
        .Label3   = { "Label3",   "0",                     { 1920, 6000, 2175, 615 },       MsSansSerif, 24 },
        .Command4 = { "Command4", "Повторить",             { 4440, 6000, 2415, 735 },       MsSansSerif, 24 },
        .Command3 = { "Command3", "Выход",                 { 7080, 6000, 1815, 735 },       MsSansSerif, 24 },
        .Order    = layout.Order,
    };
    // clang-format on
}

} // namespace

VariantDesign DesignOf(VariantNumber variant)
{
    return DesignOf(Layouts[variant.Index()]);
}
