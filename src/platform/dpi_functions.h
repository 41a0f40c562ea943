// The DPI functions of later Windows versions, looked up in user32 and shcore when first
// needed: Windows 7 and 8 have none of them, and the program then works at the system DPI.
#pragma once

#include <windows.h>

namespace platform {

struct ScreenDpi {
    int x = 96, y = 96;
};

// The screen's DPI, as the system DPI of a window that keeps none of its own.
ScreenDpi GetScreenDpi();

// The DPI the window is shown at: its monitor's where the system keeps one per window,
// otherwise the screen's.
int WindowDpi(HWND window);

// SM_CXSMICON for the monitor at the point (the nearest one if none is there): at the
// monitor's DPI where the system keeps one per monitor (Windows 8.1 and later), else at the
// system's DPI.
int SmallIconSizeAt(POINT point);

// Keeps the dialog manager from rescaling the dialog, its font and its controls when its
// DPI changes: the window lays itself out again from its own table. Nothing where the
// dialog manager does not scale dialogs.
void LeaveDpiChangesToTheDialog(HWND dialog);

}  // namespace platform
