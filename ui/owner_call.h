// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

// A window's call to its owner: to the navigator in the program. A window made without one of these calls (for a
// test, or to be pictured) acts on its own controls and leaves the call out.
template <class... Parameters, class... Arguments> void CallOwner(const std::function<void(Parameters...)>& call, Arguments&&... arguments)
{
    if (call)
        call(std::forward<Arguments>(arguments)...);
}
