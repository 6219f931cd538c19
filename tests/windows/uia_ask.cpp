// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Asks the shown window of the given title for its UI Automation root, as a screen reader does when a window comes
// to the front: the first such asking turns the toolkit's UI Automation on. With "dump" after the title, the
// stand-in uiautomationcore.dll the program has loaded writes the window's tree to its record. Exits with 0 once
// the window has answered. Usage: uia_ask.exe TITLE [dump]
#include <windows.h>

#include <shellapi.h>

namespace {

constexpr WPARAM DumpRequest = 0x4B4F524E;
constexpr LPARAM RootObjectId = -25;

struct Search {
    const wchar_t* Title;
    HWND Found;
};

BOOL CALLBACK Visit(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && lstrcmpW(title, search->Title) == 0) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 2)
        return 2;
    Search search { arguments[1], nullptr };
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (!search.Found)
        return 1;
    const bool dump = count > 2 && lstrcmpW(arguments[2], L"dump") == 0;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(search.Found, WM_GETOBJECT, dump ? DumpRequest : 0, RootObjectId, SMTO_BLOCK, 20000, &result))
        return 1;
    return 0;
}
