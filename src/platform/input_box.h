// The input box: a small modal dialog with a prompt, an empty edit field, OK and Cancel.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// Gives the typed text, or the empty text on Cancel, the close box or Escape.
std::wstring ShowInputBox(HWND owner, std::wstring_view prompt, std::wstring_view title);

}  // namespace platform
