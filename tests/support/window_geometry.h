// Where another process's window and its controls lie, in pixels.
#pragma once

#include <windows.h>

#include <vector>

namespace e2e {

// The top-left corner of the window's client area on the screen.
POINT ClientOriginOnScreen(HWND window);
// The control's rectangle in its parent's client coordinates.
RECT RectInParent(HWND parent, HWND control);
// The control numbers of the window's children in their order, which is the tab order.
std::vector<int> ChildIdsInOrder(HWND window);

}  // namespace e2e
