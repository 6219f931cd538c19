// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The two faces of the design, each resolved once to an installed face with Cyrillic letters.
enum class DesignFace { Arial, MsSansSerif };

QFont DesignFont(DesignFace face, qreal pointSize, bool underline = false);

// Before the application exists: the toolkit is shown only the installed faces the windows are drawn with, so that
// start-up and memory do not grow with the number of fonts installed. The desktop's font configuration still
// applies in full (its rendering rules and the faces it hides); without a call the toolkit sees every font, and the
// faces chosen are the same.
void KeepOnlyDesignFaces();
