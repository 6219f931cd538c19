// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "spoken_text.h"

#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace {

// The words for the ear, all of them. A speech server names the colon, the hyphen and the dashes aloud at a screen
// reader's usual punctuation level, so none of them stands here; the comma and a sentence's full stop it only pauses at.
constexpr struct {
    QStringView Gap = u", пропуск, "; // in place of a prompt's dots
    // The count, then GradeAfter and the grade, if there is one: the verdict before it and all of this fit a braille
    // display of 32 cells ("неверно. 17 из 20, учи правила!").
    QStringView Result = u"%1 из %2";
    QStringView GradeAfter = u", ";
    QStringView Right = u"верно. "; // the verdicts, before what comes on show next
    QStringView Wrong = u"неверно. ";
    QStringView Square = u"Ответ %1 из %2, %3"; // a square's place in the strip, then its state
    QStringView SquareRight = u"верно";
    QStringView SquareWrong = u"неверно";
    QStringView SquareUnanswered = u"нет ответа";
    QStringView StripSummary = u"Верно %1, неверно %2, без ответа %3";
    QStringView Option = u"Вариант %1";
    QStringView Picture = u"Сова читает книгу";
    // The keys of Orca's left click, in its desktop layout (the keypad's slash, which Orca's key echo calls "косая
    // черта") and its laptop layout (Caps Lock with 7); short, since it is heard at every pass over the control.
    QStringView ClickKeys = u"косая или капс лок 7";
} Ear;

} // namespace

QString SpokenPrompt(const QString& prompt)
{
    // Three or four dots make a gap, and so does the single ellipsis character.
    static const QRegularExpression gap(QStringLiteral("\\s*(?:\\.{3,}|…)\\s*"));
    QString spoken = prompt;
    spoken.replace(gap, Ear.Gap.toString());
    if (spoken.startsWith(QStringLiteral(", ")))
        spoken.remove(0, 2);
    if (spoken.endsWith(QStringLiteral(", ")))
        spoken.chop(2);
    return spoken;
}

QString SpokenResult(int correctCount, const QString& gradeText)
{
    QString result = Ear.Result.toString().arg(correctCount).arg(QuestionCount);
    if (!gradeText.isEmpty()) {
        result += Ear.GradeAfter;
        // Inside the sentence now, after its comma.
        result += gradeText.left(1).toLower();
        result += gradeText.mid(1);
    }
    return result;
}

QString SpokenVerdict(bool right, const QString& next)
{
    QString spoken = (right ? Ear.Right : Ear.Wrong).toString();
    spoken += next;
    return spoken;
}

QString SpokenSquare(int index, SquareColour colour)
{
    QStringView state;
    switch (colour) {
    case SquareColour::Green:
        state = Ear.SquareRight;
        break;
    case SquareColour::Red:
        state = Ear.SquareWrong;
        break;
    case SquareColour::White:
        state = Ear.SquareUnanswered;
        break;
    }
    return Ear.Square.toString().arg(index + 1).arg(QuestionCount).arg(state);
}

QString SpokenStripSummary(int right, int wrong, int unanswered)
{
    return Ear.StripSummary.toString().arg(right).arg(wrong).arg(unanswered);
}

QString SpokenOptionName(VariantNumber variant)
{
    return Ear.Option.toString().arg(variant.Number());
}

QString SpokenPictureName()
{
    return Ear.Picture.toString();
}

QString SpokenCaption(const QString& caption)
{
    static const QRegularExpression dash(QStringLiteral("\\s*[-\u2010\u2011\u2013\u2014:]\\s*$"));
    QString spoken = caption;
    spoken.remove(dash);
    return spoken;
}

QString SpokenOptionHint()
{
    return Ear.ClickKeys.toString();
}

QString SpokenResetHint()
{
    return Ear.ClickKeys.toString();
}
