#include "ui/modeless_windows.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {
std::vector<HWND> g_modelessWindows;  // touched only by the one UI thread
}

void AddModelessWindow(HWND window) {
    if (std::find(g_modelessWindows.begin(), g_modelessWindows.end(), window) ==
        g_modelessWindows.end())
        g_modelessWindows.push_back(window);
}

void RemoveModelessWindow(HWND window) {
    std::erase(g_modelessWindows, window);
}

bool HandleModelessWindowMessage(MSG& msg) {
    if (!msg.hwnd) return false;  // thread messages belong to no window
    for (HWND window : g_modelessWindows) {
        if (window == msg.hwnd || ::IsChild(window, msg.hwnd))
            return ::IsDialogMessageW(window, &msg) != FALSE;
    }
    return false;
}

}  // namespace ui
