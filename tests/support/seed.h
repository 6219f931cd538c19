// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <random>

// The seed of a random test: KORNYAVKA_SEED from the environment, which replays a run, else a fresh one. The test
// prints it, so that a failure can be replayed.
inline unsigned SeedFromEnvironment()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("KORNYAVKA_SEED").toUInt(&given);
    return given ? seed : std::random_device {}();
}
