// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Prepares, a little at a time while the event loop has nothing else to do, what a variant window's first paint
// needs: the font engines and glyphs of its faces, sizes and letters, and the style's pictures of its push-button
// faces, so that the first choice of a variant draws from ready caches. No window is created: the windows themselves
// still come into being on their first choice. `done`, if given, runs after the last slice.
void WarmUpVariantTexts(std::function<void()> done = {});
