// The ritual of a notification icon's popup menu, in one place.
#pragma once

#include <windows.h>

namespace shell {

// Shows the menu with its top-left corner at `at` (screen coordinates; the system moves it
// to stay on the monitor) and returns the chosen command, 0 for none. While it is open a
// second call returns 0 at once instead of opening a menu inside the menu.
UINT TrackTrayMenu(HWND owner, HMENU menu, POINT at);

}  // namespace shell
