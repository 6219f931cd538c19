// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "word_bank.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class RandomSource;

inline constexpr int QuestionCount = 20;

enum class SquareColour { White, Green, Red };

struct Rgb {
    std::uint8_t Red, Green, Blue;
};

constexpr Rgb RgbOf(SquareColour colour)
{
    switch (colour) {
    case SquareColour::Green:
        return { 0, 255, 0 };
    case SquareColour::Red:
        return { 255, 0, 0 };
    case SquareColour::White:
        break;
    }
    return { 255, 255, 255 };
}

// The index a fraction 0 <= r < 1 picks among span items: floor(r * span), exact for every float r.
int IndexFromFraction(float fraction, int span);

// One variant's quiz: draws items without repetition, grades answers, counts seconds and grades a run.
// It knows no window; the window shows the observable state after each operation.
class Quiz {
public:
    Quiz(VariantNumber variant, RandomSource& random);

    void Start();
    void SubmitAnswer(std::string_view letter);
    void Tick();
    void Reset();
    void StartClock();

    static std::string_view GradeMessage(std::int16_t correctCount);

    // Observable state.
    const std::string& PromptText() const { return promptText; }
    bool PromptVisible() const { return promptVisible; }
    const std::array<SquareColour, QuestionCount>& SquareColours() const { return squareColours; }
    bool ResultVisible() const { return resultVisible; }
    std::string_view GradeText() const { return gradeText; }
    bool GradeVisible() const { return gradeVisible; }
    bool ClockRunning() const { return clockRunning; }
    bool Finished() const { return shownCount == PoolSize; }
    // The two numbers on screen, refreshed only where the window rewrites them.
    int CorrectDisplay() const { return correctDisplay; }
    int SecondsDisplay() const { return secondsDisplay; }

    // Inner state, read by tests.
    const std::array<std::string, PoolSize>& Prompts() const { return prompts; }
    const std::array<std::string, PoolSize>& Answers() const { return answers; }
    const std::array<std::string, PoolSize>& SecondAnswers() const { return secondAnswers; }
    const std::array<std::int16_t, PoolSize>& Used() const { return used; }
    int CurrentIndex() const { return currentIndex; }
    int ElapsedSeconds() const { return elapsedSeconds; }
    int AnsweredCount() const { return answeredCount; }
    int ShownCount() const { return shownCount; }
    std::int16_t CorrectCount() const { return correctCount; }
    const std::string& CurrentAnswer() const { return currentAnswer; }
    // The second letter right for the item on show, or empty.
    const std::string& CurrentSecondAnswer() const { return currentSecondAnswer; }

private:
    void DrawNextWord();
    void Finish();
    // Makes the drawn item the current one: its prompt and answer, its flag set, one more item counted as shown.
    void TakeItem(int index);
    int FirstDrawSpan() const { return GetVariantBank(variant).FirstDrawSpan; }

    VariantNumber variant;
    RandomSource& random;

    std::array<std::string, PoolSize> prompts;
    std::array<std::string, PoolSize> answers;
    std::array<std::string, PoolSize> secondAnswers;
    std::array<std::int16_t, PoolSize> used {};
    int currentIndex = 0;
    std::int32_t elapsedSeconds = 0;
    int answeredCount = 0;
    int shownCount = 0;
    std::int16_t correctCount = 0;
    std::string currentAnswer;
    std::string currentSecondAnswer;

    std::string promptText;
    bool promptVisible = true;
    std::array<SquareColour, QuestionCount> squareColours {};
    bool resultVisible = false;
    std::string_view gradeText;
    bool gradeVisible = false;
    bool clockRunning = true;
    int correctDisplay = 0;
    int secondsDisplay = 0;
};
