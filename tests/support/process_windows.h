// The top-level windows of one process, seen from outside it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/polling.h"

namespace e2e {

struct WindowFacts {
    HWND hwnd = nullptr;
    std::wstring className;
    std::wstring text;
    bool visible = false;
};

std::wstring ClassNameOf(HWND hwnd);
std::wstring TextOf(HWND hwnd);  // WM_GETTEXT, which works across processes

// The handles of every top-level window of the process, hidden ones included, in Z order:
// nothing is sent to them, so a measurement may look as often as it likes.
std::vector<HWND> TopLevelHandlesOf(DWORD pid);
// The same with each window's class and text.
std::vector<WindowFacts> TopLevelWindowsOf(DWORD pid);
// Those that are visible (IsWindowVisible).
std::vector<WindowFacts> VisibleWindowsOf(DWORD pid);
// The first top-level window of the process whose facts match, polled for until timeout;
// nullptr if none came.
template <typename Matches>
HWND WaitForWindowWhere(DWORD pid, Matches matches, milliseconds timeout = kDefaultTimeout) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (const WindowFacts& w : TopLevelWindowsOf(pid))
                if (matches(w)) {
                    found = w.hwnd;
                    return true;
                }
            return false;
        },
        timeout);
    return found;
}
// The first top-level window of the process with that class (and text, unless null),
// polled for until timeout; nullptr if none came.
HWND WaitForWindow(DWORD pid, const std::wstring& className, const wchar_t* text,
                   milliseconds timeout = kDefaultTimeout);

}  // namespace e2e
