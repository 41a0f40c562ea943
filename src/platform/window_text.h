// The text of a window or control as a string of its own.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

std::wstring WindowText(HWND window);

}  // namespace platform
