// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "quiz.h"

#include "random_source.h"

#include <algorithm>

int IndexFromFraction(float fraction, int span)
{
    // In double the product of a float and a small integer is exact, so it never rounds up to span.
    const int index = static_cast<int>(static_cast<double>(fraction) * span);
    return std::clamp(index, 0, span - 1);
}

Quiz::Quiz(VariantNumber variant, RandomSource& random)
    : variant(variant)
    , random(random)
{
}

void Quiz::Start()
{
    random.SeedFromClock();
    random.SeedFromClock();
    const WordBank& bank = GetWordBank(variant);
    for (int i = 0; i < PoolSize; ++i) {
        prompts[i] = bank[i].Prompt;
        answers[i] = bank[i].Answer;
        secondAnswers[i] = bank[i].SecondAnswer;
    }
    resultVisible = false;
    // The first draw has no flag test, and in variants 2 to 6 it spans fewer items than the bank holds.
    TakeItem(IndexFromFraction(random.NextFraction(), FirstDrawSpan()));
}

void Quiz::SubmitAnswer(std::string_view letter)
{
    if (!Finished()) {
        ++answeredCount;
        // Exact comparisons; a stem that makes two real words takes either letter.
        const bool right = letter == currentAnswer || (!currentSecondAnswer.empty() && letter == currentSecondAnswer);
        squareColours[answeredCount - 1] = right ? SquareColour::Green : SquareColour::Red;
        if (right)
            ++correctCount;
        // The 20th answer draws one more item too; Finish hides it, and it opens the next run after a reset.
        DrawNextWord();
        if (Finished())
            Finish();
    }
    correctDisplay = correctCount;
}

void Quiz::Tick()
{
    ++elapsedSeconds;
    secondsDisplay = elapsedSeconds;
}

void Quiz::Reset()
{
    squareColours.fill(SquareColour::White);
    used.fill(0);
    shownCount = 1;
    promptVisible = true;
    resultVisible = false;
    clockRunning = false;
    gradeVisible = false;
    answeredCount = 0;
    elapsedSeconds = 0;
    correctCount = 0;
    secondsDisplay = 0;
}

void Quiz::StartClock()
{
    clockRunning = true;
}

std::string_view Quiz::GradeMessage(std::int16_t correctCount)
{
    std::string_view text;
    if (correctCount <= 17)
        text = "Учи правила!";
    if (correctCount > 17)
        text = "Оценка 3";
    if (correctCount > 18)
        text = "Оценка 4";
    if (correctCount > 19)
        text = "Оценка 5";
    return text;
}

void Quiz::DrawNextWord()
{
    // Ends: at most 20 of the 21 flags are set whenever a draw is made.
    int index;
    do
        index = IndexFromFraction(random.NextFraction(), PoolSize);
    while (used[index] == 1);
    TakeItem(index);
}

void Quiz::Finish()
{
    promptVisible = false;
    resultVisible = true;
    clockRunning = false;
    gradeText = GradeMessage(correctCount);
    gradeVisible = true;
}

void Quiz::TakeItem(int index)
{
    currentIndex = index;
    promptText = prompts[index];
    currentAnswer = answers[index];
    currentSecondAnswer = secondAnswers[index];
    used[index] = 1;
    ++shownCount;
}
