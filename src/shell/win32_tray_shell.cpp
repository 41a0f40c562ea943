#include "shell/win32_tray_shell.h"

#include <windows.h>

#include <shellapi.h>

#include <cstring>

#include "platform/dpi_functions.h"

namespace shell {

static_assert(NOTIFYICONDATAA_V1_SIZE == core::kTrayRecordSize,
              "the shell's oldest ANSI record is the one we fill");

bool Win32TrayShell::NotifyIcon(std::uint32_t message,
                                const std::array<std::uint8_t, core::kTrayRecordSize>& record) {
    NOTIFYICONDATAA data{};
    std::memcpy(&data, record.data(), record.size());
    return ::Shell_NotifyIconA(message, &data) != FALSE;
}

// The notification area is on the main monitor's taskbar, whose top-left corner is (0, 0).
int Win32TrayShell::IconSize() const { return platform::SmallIconSizeAt(POINT{0, 0}); }

}  // namespace shell
