// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "spoken_text.h"

#include "quiz.h"

#include <QRegularExpression>
#include <QString>

QString SpokenPrompt(const QString& prompt)
{
    // Three or four dots make a gap, and so does the single ellipsis character.
    static const QRegularExpression gap(QStringLiteral("\\s*(?:\\.{3,}|…)\\s*"));
    QString spoken = prompt;
    spoken.replace(gap, QStringLiteral(", пропуск, "));
    if (spoken.startsWith(QStringLiteral(", ")))
        spoken.remove(0, 2);
    if (spoken.endsWith(QStringLiteral(", ")))
        spoken.chop(2);
    return spoken;
}

QString SpokenResult(int correctCount, const QString& gradeText)
{
    QString result = QStringLiteral("Правильных ответов %1 из %2").arg(correctCount).arg(QuestionCount);
    if (!gradeText.isEmpty())
        result += QStringLiteral(". ") + gradeText;
    return result;
}
