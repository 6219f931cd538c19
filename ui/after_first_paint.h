// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Runs the work once, when the event loop is next free after the first paint of any window: work that no first
// paint shows (the window icon, caches for later windows) waits until the menu is on the screen.
void AfterFirstPaint(std::function<void()> work);
