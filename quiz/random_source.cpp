// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>

// Seeds a Mersenne Twister with the nanoseconds since midnight UTC and turns each of its 32-bit
// outputs into a fraction.
void ClockRandomSource::SeedFromClock()
{
    using namespace std::chrono;
    const auto sinceMidnight = system_clock::now().time_since_epoch() % days { 1 };
    const auto nanoseconds = static_cast<std::uint64_t>(duration_cast<std::chrono::nanoseconds>(sinceMidnight).count());
    // A day has 86,400,000,000,000 nanoseconds, more than 32 bits hold, so the high half is a seed
    // word of its own.
    std::seed_seq seed { static_cast<std::uint32_t>(nanoseconds), static_cast<std::uint32_t>(nanoseconds >> 32) };
    generator.seed(seed);
}

float ClockRandomSource::NextFraction()
{
    return FractionFromBits(static_cast<std::uint32_t>(generator()));
}

float ClockRandomSource::FractionFromBits(std::uint32_t bits)
{
    constexpr float OneOver2To24 = 1.0f / 16777216.0f;
    return static_cast<float>(bits >> 8) * OneOver2To24;
}
