// The controls of another process's dialog window, reached by their control numbers.
#pragma once

#include <windows.h>

#include <string>

#include "support/polling.h"

namespace e2e {

std::wstring ControlText(HWND dialog, int id);
// Sent: the text is in place when it returns.
void SetControlText(HWND dialog, int id, const std::wstring& text);
// A click on the button, posted: its handler may wait in a box of its own, and the test
// must go on meanwhile.
bool ClickButton(HWND dialog, int id);
// Key down and up, posted to the control that has the focus.
void PressKey(HWND dialog, UINT key);
// The control that has the keyboard focus in the window's thread.
HWND FocusOf(HWND window);
bool WaitUntilClosed(HWND window, milliseconds timeout = kDefaultTimeout);

// The first visible top-level window of the process with the dialog class and that
// title, other than `except`; nullptr on timeout.
HWND WaitForDialogTitled(DWORD pid, const std::wstring& title, milliseconds timeout = kDefaultTimeout,
                         HWND except = nullptr);

}  // namespace e2e
