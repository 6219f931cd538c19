// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The windows' texts worded for the ear. A speech synthesiser reads a run of dots as nothing ("услыш...л" as
// "услыш л"), so the gap is named: "услыш, пропуск, л".
QString SpokenPrompt(const QString& prompt);

// What the result row says at the end of a run: "Правильных ответов 17 из 20. Оценка 4".
QString SpokenResult(int correctCount, const QString& gradeText);
