// Following a shortcut file to what it points at, as the Open dialog does for a chosen
// shortcut.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Whether the name is a shortcut file's (ends in ".lnk", in any case).
bool IsShortcutName(const std::wstring& path);

// The full path of the shortcut's target; nothing when the shortcut cannot be read, its
// target is gone, or it leads to no file-system item. Never asks the user and never
// searches for a target that moved.
std::optional<std::wstring> ShortcutTarget(const std::wstring& shortcut);

}  // namespace platform
