// The launcher submenu "ソフトの起動" opened in the tray menu as a user opens it, which runs
// the program's handler for its opening.
#pragma once

#include <windows.h>

#include "support/polling.h"

namespace launcher_e2e {

// With the tray menu of process pid open and nothing chosen in it: Down to the submenu's
// item, Right into it. True once the submenu shows (a second popup window).
bool OpenLauncherSubmenu(DWORD pid, HWND trayMenu, e2e::milliseconds timeout = e2e::kDefaultTimeout);

}  // namespace launcher_e2e
