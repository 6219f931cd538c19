// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz.h"

#include <algorithm>
#include <numeric>
#include <string>

// Checks the rules a quiz keeps after every operation; gives the first broken one, or an empty string.
inline std::string BrokenQuizInvariant(const Quiz& quiz, bool resetSeen)
{
    if (quiz.AnsweredCount() != quiz.ShownCount() - 1)
        return "AnsweredCount is not ShownCount - 1";
    if (quiz.CurrentIndex() < 0 || quiz.CurrentIndex() >= PoolSize)
        return "CurrentIndex out of range";
    const bool samePair = std::any_of(quiz.Prompts().begin(), quiz.Prompts().end(), [&](const std::string& prompt) {
        const auto k = &prompt - quiz.Prompts().data();
        return prompt == quiz.PromptText() && quiz.Answers()[k] == quiz.CurrentAnswer()
            && quiz.SecondAnswers()[k] == quiz.CurrentSecondAnswer();
    });
    if (!samePair)
        return "PromptText and CurrentAnswer belong to different items";
    for (int k = 0; k < QuestionCount; ++k) {
        const bool graded = k < quiz.AnsweredCount();
        if (graded == (quiz.SquareColours()[k] == SquareColour::White))
            return "square " + std::to_string(k) + " does not match the answers given";
    }
    if (quiz.CorrectCount() < 0 || quiz.CorrectCount() > quiz.AnsweredCount() || quiz.AnsweredCount() > QuestionCount)
        return "counts out of order";
    if (std::any_of(quiz.Used().begin(), quiz.Used().end(), [](auto flag) { return flag != 0 && flag != 1; }))
        return "a Used flag is neither 0 nor 1";
    const int flagged = std::accumulate(quiz.Used().begin(), quiz.Used().end(), 0);
    if (flagged != quiz.ShownCount() - (resetSeen ? 1 : 0))
        return "Used flags do not count the items shown";
    if (quiz.Finished() != (quiz.ShownCount() == PoolSize))
        return "Finished does not match ShownCount";
    if (quiz.Finished() && (quiz.PromptVisible() || !quiz.ResultVisible() || !quiz.GradeVisible()))
        return "a finished run does not show its result";
    if (!quiz.Finished() && (!quiz.PromptVisible() || quiz.ResultVisible() || quiz.GradeVisible()))
        return "an unfinished run shows a result";
    return {};
}
