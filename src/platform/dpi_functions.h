// The DPI functions of later Windows versions, looked up in user32 when first needed:
// Windows 7 and 8 have none of them, and the program then works at the system DPI.
#pragma once

#include <windows.h>

namespace platform {

// The DPI the window is shown at: its monitor's where the system keeps one per window,
// otherwise the screen's.
int WindowDpi(HWND window);

// Keeps the dialog manager from rescaling the dialog, its font and its controls when its
// DPI changes: the window lays itself out again from its own table. Nothing where the
// dialog manager does not scale dialogs.
void LeaveDpiChangesToTheDialog(HWND dialog);

}  // namespace platform
