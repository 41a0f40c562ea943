// The notification icon: the one record of the process and the two shell calls on it.
#pragma once

#include <windows.h>

#include <string_view>

namespace shell {

// Registers the icon; the shell copies the picture, so the caller may free hIcon after.
// Returns whether the shell accepted it.
bool AddTrayIcon(HWND hwnd, HICON hIcon, std::wstring_view tip);

// Removes the icon the record names. A second removal finds nothing, which is fine.
bool RemoveTrayIcon();

// Whether the shell holds the icon the record names. The shell may give up waiting on a
// busy taskbar and still add the icon, so a refused NIM_ADD alone does not say it is missing.
bool TrayIconIsPresent();

}  // namespace shell
