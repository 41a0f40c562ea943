#include "launcher_submenu_driver.h"

#include <chrono>

#include "support/popup_menu.h"

namespace launcher_e2e {

namespace {
// The submenu's item is the fourth that a key press lands on; the top level opens with
// nothing selected.
constexpr int kDownsToLauncher = 4;
}  // namespace

bool OpenLauncherSubmenu(DWORD pid, HWND trayMenu, e2e::milliseconds timeout) {
    for (int i = 0; i < kDownsToLauncher; ++i) e2e::PressMenuKey(trayMenu, VK_DOWN);
    e2e::PressMenuKey(trayMenu, VK_RIGHT);
    // A short poll: the faults tests open it a thousand times.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (e2e::VisiblePopupMenusOf(pid).size() >= 2) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        ::Sleep(1);
    }
}

}  // namespace launcher_e2e
