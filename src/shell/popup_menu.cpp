#include "shell/popup_menu.h"

namespace shell {

namespace {
bool g_menuOpen = false;  // the UI thread is the only one
}

UINT TrackTrayMenu(HWND owner, HMENU menu, POINT at) {
    if (g_menuOpen) return 0;
    g_menuOpen = true;

    // Without the foreground the menu would not close when the user clicks elsewhere.
    ::SetForegroundWindow(owner);
    // TPM_RETURNCMD so the chosen command runs after the menu has gone; the default
    // placement and the left button only, as a tray menu is expected to behave.
    const UINT command = static_cast<UINT>(::TrackPopupMenuEx(
        menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at.x, at.y, owner,
        nullptr));
    // A message of our own after the menu lets the next popup take the foreground
    // properly; without it the second menu may not close (a known shell quirk).
    ::PostMessageW(owner, WM_NULL, 0, 0);

    g_menuOpen = false;
    return command;
}

}  // namespace shell
