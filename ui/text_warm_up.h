// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// Prepares, a little at a time while the event loop has nothing else to do, what a variant window's first paint
// needs: the font engines and glyphs of its faces, sizes and letters, and the style's pictures of its push-button
// faces, so that the first choice of a variant draws from ready caches. No window is created: the windows themselves
// still come into being on their first choice. `done`, if given, runs after the last slice.
void WarmUpVariantTexts(std::function<void()> done = {});

// What the warm-up draws, taken from the variant windows' own design: each face and size with every letter shown in
// it as the windows first come up, and each size of their push buttons.
struct WarmUpText {
    QFont Font;
    QString Letters;
};
std::vector<WarmUpText> VariantWarmUpTexts();
std::vector<QSize> VariantWarmUpButtons();
