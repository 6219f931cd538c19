// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "design.h"
#include "quiz.h"
#include "word_bank.h"

#include "texts.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The windows' design, written out once more by hand: places in twips, faces, sizes and texts. This is the tests' one
// deliberate copy of the design, kept apart from the windows' own tables so that a control moved or a text changed in
// the windows shows here as a difference. Every other test takes places from the windows (control_places.txt) and
// what the program says and grades from its own functions (program_texts.txt), and never copies them.
struct ExpectedControl {
    QString Name;
    TwipsBox Twips;
    DesignFace Face;
    qreal Points;
    QString Text; // Label1's text is the prompt on show, checked apart
    bool VisibleAtStart;
};

struct ExpectedVariant {
    QPoint Label1, Command6, Command2, Command1, Command5;
    qreal Label6Points;
    QStringList TabOrder;
};

inline const QStringList TabOrderA { "Command3", "Command2", "Command1", "Command4", "Command5", "Command6" };
inline const QStringList TabOrderB { "Command4", "Command3", "Command1", "Command2", "Command6", "Command5" };

inline const std::map<VariantNumber, ExpectedVariant> ExpectedVariants {
    { VariantNumber(1), { { 240, 1680 }, { 6000, 120 }, { 7680, 735 }, { 7680, 2160 }, { 6000, 3240 }, 24, TabOrderA } },
    { VariantNumber(2), { { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3120 }, 18, TabOrderB } },
    { VariantNumber(3), { { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrderB } },
    { VariantNumber(4), { { 240, 1800 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrderB } },
    { VariantNumber(5), { { 120, 1560 }, { 5880, 120 }, { 7560, 720 }, { 7560, 2145 }, { 5880, 3000 }, 24, TabOrderB } },
    { VariantNumber(6), { { 240, 1680 }, { 6000, 120 }, { 7680, 720 }, { 7680, 2145 }, { 6000, 3240 }, 24, TabOrderB } },
};

// The controls of a variant window other than the squares.
inline std::vector<ExpectedControl> ExpectedControls(VariantNumber variant)
{
    const ExpectedVariant& v = ExpectedVariants.at(variant);
    const auto at = [](QPoint place, int width, int height) { return TwipsBox { place.x(), place.y(), width, height }; };
    return {
        { "Label1", at(v.Label1, 7215, 1095), DesignFace::Arial, 36, {}, true },
        { "Command6", at(v.Command6, 1455, 1215), DesignFace::MsSansSerif, 33, "Я", true },
        { "Command2", at(v.Command2, 1335, 1080), DesignFace::MsSansSerif, 48, "е", true },
        { "Command1", at(v.Command1, 1335, 1080), DesignFace::MsSansSerif, 48, "и", true },
        { "Command5", at(v.Command5, 1575, 1095), DesignFace::MsSansSerif, 48, "а", true },
        { "Label2", { 120, 5160, 4815, 615 }, DesignFace::MsSansSerif, 24, "Правильных ответов - ", false },
        { "Label5", { 4920, 5160, 975, 615 }, DesignFace::MsSansSerif, 24, "", false },
        { "Label6", { 6120, 5160, 2895, 615 }, DesignFace::MsSansSerif, v.Label6Points, "", false },
        { "Label4", { 120, 6000, 1815, 615 }, DesignFace::MsSansSerif, 24, "Время -", true },
        { "Label3", { 1920, 6000, 2175, 615 }, DesignFace::MsSansSerif, 24, "0", true },
        { "Command4", { 4440, 6000, 2415, 735 }, DesignFace::MsSansSerif, 24, "Повторить", true },
        { "Command3", { 7080, 6000, 1815, 735 }, DesignFace::MsSansSerif, 24, "Выход", true },
    };
}

inline QString SquareName(int k)
{
    return QStringLiteral("Shape1_%1").arg(k);
}

inline TwipsBox SquareTwips(int k)
{
    return { 840 + 360 * k, 4560, 375, 375 };
}

// Every text a control of a variant window can show in a run, the widest of each kind included.
inline QStringList TextsShownBy(const QString& name)
{
    if (name == QStringLiteral("Label1"))
        return AllPrompts();
    static const std::map<QString, QStringList> texts {
        { "Label2", { "Правильных ответов - " } },
        { "Label5", { "0", "8", "20" } },
        { "Label6", { "Учи правила!", "Оценка 3", "Оценка 4", "Оценка 5" } },
        { "Label4", { "Время -" } },
        { "Label3", { "0", "99999" } },
        { "Command1", { "и" } },
        { "Command2", { "е" } },
        { "Command5", { "а" } },
        { "Command6", { "Я" } },
        { "Command4", { "Повторить" } },
        { "Command3", { "Выход" } },
    };
    const auto found = texts.find(name);
    return found == texts.end() ? QStringList {} : found->second;
}

// One control of the main menu.
struct ExpectedMenuControl {
    const char* Name;
    QString Text;
    TwipsBox Twips;
    QFont Font;
    QString AccessibleName;
};

inline std::vector<ExpectedMenuControl> ExpectedMenuControls()
{
    const auto font = [](qreal points, bool underline = false) { return DesignFont(DesignFace::MsSansSerif, points, underline); };
    const QString footer = QStringLiteral("Пиши без ошибок — у тебя всё получится!");
    return {
        { "Label2", QStringLiteral("Верослов"), TwipsBox { 360, 480, 8655, 1335 }, font(24), QStringLiteral("Верослов") },
        { "Label1", QStringLiteral("Выберите вариант"), TwipsBox { 3000, 2280, 3615, 735 }, font(18, true),
            QStringLiteral("Выберите вариант") },
        { "Option1", QStringLiteral("1"), TwipsBox { 3120, 3360, 615, 375 }, font(13.5), QStringLiteral("Вариант 1") },
        { "Option2", QStringLiteral("2"), TwipsBox { 4320, 3360, 615, 375 }, font(13.5), QStringLiteral("Вариант 2") },
        { "Option3", QStringLiteral("3"), TwipsBox { 5520, 3360, 615, 375 }, font(13.5), QStringLiteral("Вариант 3") },
        { "Option4", QStringLiteral("4"), TwipsBox { 3120, 3960, 615, 375 }, font(13.5), QStringLiteral("Вариант 4") },
        { "Option5", QStringLiteral("5"), TwipsBox { 4320, 3960, 615, 375 }, font(13.5), QStringLiteral("Вариант 5") },
        { "Option6", QStringLiteral("6"), TwipsBox { 5520, 3960, 615, 375 }, font(13.5), QStringLiteral("Вариант 6") },
        { "Image1", QString(), TwipsBox { 6960, 2760, 1965, 2070 }, font(13.5), QStringLiteral("Сова читает книгу") },
        { "Label3", footer, TwipsBox { 1800, 6360, 5655, 375 }, font(13.5), footer },
    };
}
