#include "support/process_windows.h"

namespace e2e {

std::wstring ClassNameOf(HWND hwnd) {
    wchar_t name[256] = {};
    ::GetClassNameW(hwnd, name, 256);
    return name;
}

std::wstring TextOf(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 3000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                          SMTO_ABORTIFHUNG, 3000, &copied);
    text.resize(copied);
    return text;
}

namespace {

struct Search {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOf(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->pid) search->found.push_back(hwnd);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelHandlesOf(DWORD pid) {
    Search search{pid, {}};
    ::EnumWindows(&CollectWindowOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<WindowFacts> TopLevelWindowsOf(DWORD pid) {
    std::vector<WindowFacts> windows;
    for (const HWND hwnd : TopLevelHandlesOf(pid))
        windows.push_back({hwnd, ClassNameOf(hwnd), TextOf(hwnd), ::IsWindowVisible(hwnd) != FALSE});
    return windows;
}

std::vector<WindowFacts> VisibleWindowsOf(DWORD pid) {
    std::vector<WindowFacts> visible;
    for (WindowFacts& w : TopLevelWindowsOf(pid))
        if (w.visible) visible.push_back(std::move(w));
    return visible;
}

HWND WaitForWindow(DWORD pid, const std::wstring& className, const wchar_t* text,
                   milliseconds timeout) {
    return WaitForWindowWhere(
        pid, [&](const WindowFacts& w) { return w.className == className && (!text || w.text == text); }, timeout);
}

}  // namespace e2e
