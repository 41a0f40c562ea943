#include "support/popup_menu.h"

#include <algorithm>

#include "support/process_windows.h"

namespace e2e {

std::vector<HWND> VisiblePopupMenusOf(DWORD pid) {
    std::vector<HWND> menus;
    for (const WindowFacts& w : VisibleWindowsOf(pid))
        if (w.className == L"#32768") menus.push_back(w.hwnd);
    return menus;
}

HWND WaitForPopupMenu(DWORD pid, milliseconds timeout) {
    HWND menu = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> menus = VisiblePopupMenusOf(pid);
            menu = menus.empty() ? nullptr : menus.front();
            return menu != nullptr;
        },
        timeout);
    return menu;
}

bool WaitForNoPopupMenu(DWORD pid, milliseconds timeout) {
    return WaitUntil([&] { return VisiblePopupMenusOf(pid).empty(); }, timeout);
}

void PressMenuKey(HWND menuWindow, UINT virtualKey) {
    const UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    ::PostMessageW(menuWindow, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
}

void PressMenuEnter(HWND menuWindow) {
    // The menu chooses on the character, which a posted key-down would only become
    // through the menu loop's own translation.
    ::PostMessageW(menuWindow, WM_CHAR, L'\r', 1);
}

bool DismissPopupMenus(DWORD pid, milliseconds timeout) {
    return WaitUntil(
        [&] {
            const std::vector<HWND> menus = VisiblePopupMenusOf(pid);
            if (menus.empty()) return true;
            PressMenuKey(menus.front(), VK_ESCAPE);
            return WaitForNoPopupMenu(pid, milliseconds{300});
        },
        timeout);
}

bool ChooseMenuItem(HWND menuWindow, const MenuSnapshot& menus,
                    const std::vector<std::wstring>& captionPath) {
    if (captionPath.empty() || !menus.Find(captionPath)) return false;
    const std::vector<MenuItem>* level = &menus.popup;
    for (std::size_t depth = 0; depth < captionPath.size(); ++depth) {
        int selectable = 0;  // items before the target that a key press can land on
        const MenuItem* target = nullptr;
        for (const MenuItem& item : *level) {
            if (item.separator) continue;
            if (item.caption == captionPath[depth]) {
                target = &item;
                break;
            }
            ++selectable;
        }
        // The top level opens with nothing selected; a submenu opened by Right has its
        // first item selected already.
        const int downs = depth == 0 ? selectable + 1 : selectable;
        for (int i = 0; i < downs; ++i) PressMenuKey(menuWindow, VK_DOWN);
        if (depth + 1 < captionPath.size()) {
            PressMenuKey(menuWindow, VK_RIGHT);
            level = &target->submenu;
        }
    }
    PressMenuEnter(menuWindow);
    return true;
}

}  // namespace e2e
