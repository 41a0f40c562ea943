// Message boxes (#32770) of a process: found, read and answered from outside.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/polling.h"

namespace e2e {

struct BoxButton {
    int id = 0;  // IDOK, IDCANCEL, IDYES, ...
    std::wstring caption;
};

struct MessageBoxFacts {
    HWND hwnd = nullptr;
    std::wstring title;
    std::wstring text;  // the box's message (its static control 0xFFFF)
    std::vector<BoxButton> buttons;
    // "none", "error", "warning", "information", "question" or "other": known only from
    // inside the process (Pokomaru::ReadMessageBox, or Inspector + kInspectMessageBoxes);
    // ReadMessageBox below leaves it empty.
    std::wstring icon;
};

// The visible message boxes of the process, top first.
std::vector<HWND> MessageBoxesOf(DWORD pid);
// The first visible message box of the process, polled for; nullptr on timeout.
HWND WaitForMessageBox(DWORD pid, milliseconds timeout = kDefaultTimeout);
// Title, text and buttons, read across the process boundary (icon left empty).
MessageBoxFacts ReadMessageBox(HWND box);
// Clicks the button with that id (BM_CLICK), as the user would; false if it has none.
bool PressButton(HWND box, int id);
inline bool PressOk(HWND box) { return PressButton(box, IDOK); }

}  // namespace e2e
