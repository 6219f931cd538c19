// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
#include "copy_number.h"

#include <string>

#include <windows.h>

namespace {

// Copies beyond this many share the last number.
constexpr int MostCopies = 64;

} // namespace

// Each copy holds a named mutex of the user's session with its number; the system lets go of it when the process
// ends, however it ends.
int CopyNumber()
{
    for (int number = 0; number < MostCopies; ++number) {
        const std::wstring name = L"Local\\io.github.kornyavka.Kornyavka." + std::to_wstring(number);
        HANDLE held = CreateMutexW(nullptr, FALSE, name.c_str());
        if (!held)
            return 0;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return number; // the handle stays open, and the name held, for the rest of the run
        CloseHandle(held);
    }
    return MostCopies;
}
