// A window of the program as it must be for a DPI, checked from outside with gtest: what a
// move to a monitor of another DPI has to leave behind.
#pragma once

#include <windows.h>

#include <span>

#include "support/pokomaru.h"
#include "ui/window_layout.h"

namespace e2e {

// Every child of the dialog uses the dialog font made for dpi, and shows its caption whole.
void ExpectDialogFontFor(Pokomaru& app, HWND dialog, int dpi);

// The window's client area and every control of the table at their twips converted for
// dpi (frames resolved, both edges converted, exactly, as at creation), and the font and
// captions as ExpectDialogFontFor.
void ExpectLaidOutFor(Pokomaru& app, HWND window, const ui::WindowLayout& layout,
                      std::span<const ui::ControlLayout> table, int dpi);

}  // namespace e2e
