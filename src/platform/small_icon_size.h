// The system's small-icon size where a window is shown.
#pragma once

#include <windows.h>

namespace platform {

// SM_CXSMICON at the window's DPI where the system can say (Windows 10 1607 and later),
// else at the system's DPI.
int SmallIconSizeFor(HWND window);

}  // namespace platform
