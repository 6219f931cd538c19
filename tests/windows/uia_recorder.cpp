// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// A stand-in for Windows' uiautomationcore.dll that records what the program hands to UI Automation: it answers
// that a client is listening, as Windows does while a screen reader runs, and writes every event the toolkit raises,
// in order, to the file KORNYAVKA_UIA_RECORD names, one JSON object a line. Asked for a window's root in a
// WM_GETOBJECT whose wParam is DumpRequest (uia_ask.exe sends one), it writes the tree of providers below it, and
// what a hit test at the window's bottom-left corner finds, as a screen reader looks there for a status bar. It
// only reads what the providers answer; it returns no object to the asker. Wine loads it for the program alone
// from the prefix's system32, with WINEDLLOVERRIDES="uiautomationcore=n".
#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

#include <string>

namespace {

constexpr WPARAM DumpRequest = 0x4B4F524E;
// What a screen reader asks a window for with WM_GETOBJECT: its UI Automation root.
constexpr LPARAM RootObjectId = -25;

struct Named {
    int Id;
    const char* Name;
};

constexpr Named ControlTypes[] = { { 50000, "Button" }, { 50002, "CheckBox" }, { 50003, "ComboBox" }, { 50004, "Edit" }, { 50006, "Image" },
    { 50007, "ListItem" }, { 50008, "List" }, { 50011, "MenuItem" }, { 50012, "ProgressBar" }, { 50013, "RadioButton" },
    { 50017, "StatusBar" }, { 50020, "Text" }, { 50025, "Custom" }, { 50026, "Group" }, { 50032, "Window" }, { 50033, "Pane" } };

constexpr Named Events[] = { { 20002, "StructureChanged" }, { 20005, "FocusChanged" }, { 20012, "ElementSelected" },
    { 20014, "TextSelectionChanged" }, { 20015, "TextChanged" }, { 20016, "WindowOpened" }, { 20017, "WindowClosed" } };

constexpr Named Patterns[] = { { 10000, "Invoke" }, { 10001, "Selection" }, { 10002, "Value" }, { 10003, "RangeValue" },
    { 10005, "ExpandCollapse" }, { 10009, "Window" }, { 10010, "SelectionItem" }, { 10014, "Text" }, { 10015, "Toggle" } };

template <std::size_t N> std::string NameOf(const Named (&table)[N], int id)
{
    for (const Named& named : table)
        if (named.Id == id)
            return named.Name;
    return std::to_string(id);
}

std::string Utf8(const wchar_t* text, int length)
{
    if (!text || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            wsprintfA(escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Quoted(BSTR text)
{
    return Quoted(Utf8(text, text ? static_cast<int>(SysStringLen(text)) : 0));
}

void Write(const std::string& line)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"KORNYAVKA_UIA_RECORD", path, MAX_PATH))
        return;
    HANDLE file
        = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + '\n';
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

// What a screen reader reads of an element: its control type and name, its box and the patterns it offers.
std::string Element(IRawElementProviderSimple* element)
{
    if (!element)
        return "null";
    std::string json = "{";
    VARIANT value;
    VariantInit(&value);
    // A type is a VT_I4 (Qt 6.8 gives its windows' as VT_INT): an element without one is typed by its window host.
    json += "\"type\":";
    json += SUCCEEDED(element->GetPropertyValue(30003, &value)) && value.vt == VT_I4 ? Quoted(NameOf(ControlTypes, value.lVal)) : "null";
    VariantClear(&value);
    if (SUCCEEDED(element->GetPropertyValue(30005, &value)) && value.vt == VT_BSTR)
        json += ",\"name\":" + Quoted(value.bstrVal);
    VariantClear(&value);
    if (SUCCEEDED(element->GetPropertyValue(30011, &value)) && value.vt == VT_BSTR)
        json += ",\"id\":" + Quoted(value.bstrVal);
    VariantClear(&value);
    IRawElementProviderFragment* fragment = nullptr;
    if (SUCCEEDED(element->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment))) && fragment) {
        UiaRect box {};
        if (SUCCEEDED(fragment->get_BoundingRectangle(&box)))
            json += ",\"box\":[" + std::to_string(static_cast<long>(box.left)) + "," + std::to_string(static_cast<long>(box.top)) + ","
                + std::to_string(static_cast<long>(box.width)) + "," + std::to_string(static_cast<long>(box.height)) + "]";
        fragment->Release();
    }
    json += ",\"patterns\":[";
    bool first = true;
    for (const Named& pattern : Patterns) {
        IUnknown* provider = nullptr;
        if (SUCCEEDED(element->GetPatternProvider(pattern.Id, &provider)) && provider) {
            if (!first)
                json += ',';
            json += Quoted(pattern.Name);
            first = false;
            provider->Release();
        }
    }
    return json + "]}";
}

void DumpBelow(IRawElementProviderFragment* fragment, int depth)
{
    IRawElementProviderSimple* simple = nullptr;
    if (SUCCEEDED(fragment->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple))) && simple) {
        Write("{\"tree\":" + std::to_string(depth) + ",\"element\":" + Element(simple) + "}");
        simple->Release();
    }
    IRawElementProviderFragment* child = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
        return;
    while (child) {
        DumpBelow(child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        if (FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
}

void Dump(HWND window, IRawElementProviderSimple* root)
{
    wchar_t title[256] = {};
    const int length = GetWindowTextW(window, title, 256);
    Write("{\"dump\":" + Quoted(Utf8(title, length)) + "}");
    IRawElementProviderFragment* fragment = nullptr;
    if (FAILED(root->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment))) || !fragment)
        return;
    DumpBelow(fragment, 0);
    fragment->Release();
    // Where a screen reader looks for the status bar: the bottom-left pixel of the window's client area.
    RECT client {};
    GetClientRect(window, &client);
    POINT corner { client.left, client.bottom - 1 };
    ClientToScreen(window, &corner);
    IRawElementProviderFragmentRoot* fragmentRoot = nullptr;
    std::string found = "null";
    if (SUCCEEDED(root->QueryInterface(IID_IRawElementProviderFragmentRoot, reinterpret_cast<void**>(&fragmentRoot))) && fragmentRoot) {
        IRawElementProviderFragment* hit = nullptr;
        if (SUCCEEDED(fragmentRoot->ElementProviderFromPoint(corner.x, corner.y, &hit)) && hit) {
            IRawElementProviderSimple* simple = nullptr;
            if (SUCCEEDED(hit->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple))) && simple) {
                found = Element(simple);
                simple->Release();
            }
            hit->Release();
        }
        fragmentRoot->Release();
    }
    Write("{\"corner\":[" + std::to_string(corner.x) + "," + std::to_string(corner.y) + "],\"hit\":" + found + "}");
    Write("{\"dumped\":" + Quoted(Utf8(title, length)) + "}");
}

} // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id)
{
    Write("{\"event\":" + Quoted(NameOf(Events, id)) + ",\"element\":" + Element(provider) + "}");
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID id, VARIANT, VARIANT)
{
    Write("{\"property\":" + std::to_string(id) + ",\"element\":" + Element(provider) + "}");
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing, BSTR text, BSTR activity)
{
    Write("{\"notification\":" + Quoted(text) + ",\"kind\":" + std::to_string(kind) + ",\"processing\":" + std::to_string(processing)
        + ",\"activity\":" + Quoted(activity) + ",\"element\":" + Element(provider) + "}");
    return S_OK;
}

HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* provider, int change, int*, int)
{
    Write("{\"structure\":" + std::to_string(change) + ",\"element\":" + Element(provider) + "}");
    return S_OK;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple* element)
{
    if (wParam == DumpRequest && lParam == RootObjectId && element)
        Dump(window, element);
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** provider)
{
    if (provider)
        *provider = nullptr;
    return E_NOTIMPL;
}

} // extern "C"
