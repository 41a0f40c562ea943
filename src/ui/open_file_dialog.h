// The system's common Open dialog, as the editors use it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// "desc|pattern|desc|pattern" to the dialog's form: each part ended by NUL, and one
// more NUL after the last. An empty part stays an empty part.
std::wstring OpenDialogFilter(std::wstring_view filter);

// Shows the dialog, starting from lastFile, with the first filter pair selected. The
// file need not exist. Gives the chosen full path and puts it into lastFile; nothing on
// Cancel or failure, lastFile unchanged.
std::optional<std::wstring> ShowOpenFileDialog(HWND owner, std::wstring_view filter,
                                               std::wstring& lastFile);

}  // namespace ui
