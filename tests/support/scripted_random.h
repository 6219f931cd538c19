// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <deque>
#include <random>

// Hands out the fractions a test queued, then a reproducible pseudo-random sequence; seeding does nothing.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 1)
        : generator(seed)
    {
    }

    void SeedFromClock() override { ++seedCount; }

    float NextFraction() override
    {
        if (queued.empty())
            return ClockRandomSource::FractionFromBits(static_cast<std::uint32_t>(generator()));
        const float next = queued.front();
        queued.pop_front();
        return next;
    }

    // The fraction that picks the given index among span items.
    static float FractionFor(int index, int span = 21) { return (static_cast<float>(index) + 0.5f) / static_cast<float>(span); }

    void QueueIndex(int index, int span = 21) { queued.push_back(FractionFor(index, span)); }

    std::deque<float> queued;
    int seedCount = 0;

private:
    std::mt19937 generator;
};
