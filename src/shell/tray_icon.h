// The notification icon: its record, the shell calls on it, and whether the shell shows it.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/tray_record.h"

namespace shell {

class TrayIcon {
public:
    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Registers the icon, or registers it again after the taskbar was made anew; the shell
    // copies the picture, so the caller may free hIcon after. Returns whether the icon is
    // shown now: the shell may give up waiting on a busy taskbar and still add the icon, so
    // a refused add is followed by a question to the shell.
    bool Show(HWND hwnd, HICON hIcon, std::wstring_view tip);

    // Removes the icon the record names. A second removal finds nothing, which is fine.
    void Remove();

    bool shown() const noexcept { return shown_; }

private:
    bool CallShell(DWORD message, const core::TrayIconData& data) const;
    bool ShellHoldsIcon() const;

    core::TrayIconData data_{};  // zero until the first Show
    bool shown_ = false;
};

}  // namespace shell
