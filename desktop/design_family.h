// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"

#include <QString>

// The installed family a design face is drawn in, chosen the way this system lists its fonts: through fontconfig
// on Linux (fonts_unix.cpp), whether or not the font list was cut down at start, and through the toolkit's
// font database on Windows (fonts_win.cpp). Choosing never cuts anything.
QString DesignFamily(DesignFace face);
