// The Wine desktop of the test's prefix, with its taskbar and notification area.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/polling.h"

namespace e2e {

// Puts this process on the prefix's virtual desktop and waits until its taskbar
// (Shell_TrayWnd) answers messages; the taskbar window, or nullptr on timeout. A program
// started before that registers its icon with nobody. Cheap once it has succeeded.
HWND StartDesktop(milliseconds timeout = milliseconds{60000});

// The screen point at the middle of the notification icon in the given slot, counted
// from the right (slot 0 holds the first icon added; Wine draws the icons in the taskbar
// window from its right edge, each a small-icon size plus a 2-pixel border on each side).
std::optional<POINT> NotificationIconPoint(int slot = 0);

// Rests the pointer on `at` (coming from a few pixels to the left, so that the window
// there sees the pointer arrive) and waits for the tooltip that the taskbar shows for
// what lies under it; the tooltip's text, or std::nullopt if none came.
std::optional<std::wstring> TaskbarTooltipAt(POINT at, milliseconds timeout = kDefaultTimeout);

// A real mouse click from the input system (SendInput), as a user's hand would make it:
// the pointer moves to `at`, the left button goes down, `betweenPressAndRelease` runs
// (for example a wait for the menu that the press opens), then the button comes up.
template <typename Between>
void ClickAt(POINT at, Between betweenPressAndRelease);
void MovePointerTo(POINT at);
void PressLeftButton();
void ReleaseLeftButton();
// The same with the right button, press and release at once.
void RightClickAt(POINT at);

template <typename Between>
void ClickAt(POINT at, Between betweenPressAndRelease) {
    MovePointerTo(at);
    PressLeftButton();
    betweenPressAndRelease();
    ReleaseLeftButton();
}

}  // namespace e2e
