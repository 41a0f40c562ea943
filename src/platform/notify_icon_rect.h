// Where the shell shows a notification icon, asked of Windows 7 and later and looked up at
// run time: older systems have no such question.
#pragma once

#include <windows.h>

#include <optional>

namespace platform {

// The icon's rectangle in screen coordinates; none where the system cannot tell, or when the
// icon is in no place to be seen.
std::optional<RECT> NotifyIconRect(HWND owner, UINT id);

}  // namespace platform
