// The open modeless editor windows, whose keyboard messages the message loop hands to
// IsDialogMessageW (Tab between controls, Enter on the focused button).
#pragma once

#include <windows.h>

namespace ui {

void AddModelessWindow(HWND window);
void RemoveModelessWindow(HWND window);

// True when msg belonged to an open modeless window and has been handled by it; the
// loop then neither translates nor dispatches it.
bool HandleModelessWindowMessage(MSG& msg);

}  // namespace ui
