// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "screen_reader_link.h"

// Windows' screen readers reach the program through UI Automation, which needs no bus.
QString PrepareScreenReaderLink()
{
    return {};
}
