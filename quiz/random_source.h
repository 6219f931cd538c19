// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

// A source of fractions 0 <= r < 1 for the quizzes' draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    virtual float NextFraction() = 0;
};

// The program's one source: a Mersenne Twister seeded from the time of day.
class ClockRandomSource final : public RandomSource {
public:
    void SeedFromClock() override;
    float NextFraction() override;

    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24, never 1.
    static float FractionFromBits(std::uint32_t bits);

private:
    std::mt19937 generator;
};
