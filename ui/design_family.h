// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"

#include <QString>

// The installed family a design face is drawn in, chosen the way this system lists its fonts: through fontconfig
// on Linux (fonts_fontconfig.cpp), through the toolkit's font database on Windows (fonts_win.cpp).
QString DesignFamily(DesignFace face);
