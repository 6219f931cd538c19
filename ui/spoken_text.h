// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"
#include "word_bank.h"

class QString;

// Every text the program gives to the ear, beside what the windows show, which is read to it as shown. The words
// themselves stand in one table in spoken_text.cpp.

// A prompt worded for the ear. A speech synthesiser reads a run of dots as nothing ("услыш...л" as "услыш л"), so
// the gap is named: "услыш, пропуск, л".
QString SpokenPrompt(const QString& prompt);

// What the result row says at the end of a run: the count and the grade, "17 из 20, оценка 4".
QString SpokenResult(int correctCount, const QString& gradeText);

// What is heard after an answer: the verdict, then what has come on show ("верно. услыш, пропуск, л", "верно. 18 из
// 20, оценка 3").
QString SpokenVerdict(bool right, const QString& next);

// One square of the strip, counted from 0 and named from 1: "Ответ 3 из 20, неверно".
QString SpokenSquare(int index, SquareColour colour);

// The strip summed up: "Верно 2, неверно 1, без ответа 17".
QString SpokenStripSummary(int right, int wrong, int unanswered);

// An option of the menu: "Вариант 3".
QString SpokenOptionName(VariantNumber variant);

// The menu's picture.
QString SpokenPictureName();

// A caption as review reads it, without the dash or colon that leads on to its value: "Время" for "Время -".
QString SpokenCaption(const QString& caption);

// Told after an option's name: it opens at a left press only, which a screen reader's own click gives; so the hint
// names the keys of that click.
QString SpokenOptionHint();

// Told after the reset button's name: it acts at a left press only, so the same keys.
QString SpokenResetHint();
