// The notification icon: the one record of the process and the two shell calls on it.
#pragma once

#include <windows.h>

#include <string_view>

namespace shell {

// Registers the icon; the shell copies the picture, so the caller may free hIcon after.
// Returns whether the shell accepted it (start-up does not look; re-registration does).
bool AddTrayIcon(HWND hwnd, HICON hIcon, std::wstring_view tip);

// Removes the icon the record names. A second removal finds nothing, which is fine.
bool RemoveTrayIcon();

}  // namespace shell
