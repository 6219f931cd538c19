// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Linked into a test to run it as the program runs: the font list cut down before the application exists.
#include "fonts.h"

namespace {

const bool designFacesKept = [] {
    KeepOnlyDesignFaces();
    return true;
}();

} // namespace
