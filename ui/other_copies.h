// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "copy_number.h"

class QWidget;

// A second copy of the program, started while the first runs, would show its menu exactly over the first's: Windows
// and the toolkit put a new window in the middle of the screen, and a bare X server at its corner. The pupil then sees
// one menu, and a «Выход» in one copy looks as if it did nothing. So each copy shows its first window a step further
// down and to the right, as Windows cascades new windows, and the first copy is left where the window system puts it.

// Before the window's first showing: for a copy other than the first, its place that many steps from the middle of
// the screen's free area (fewer, where the window would leave it).
void PlaceAsCopy(QWidget& window, int copyNumber);
