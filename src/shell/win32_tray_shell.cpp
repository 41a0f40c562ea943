#include "shell/win32_tray_shell.h"

#include <windows.h>

#include <shellapi.h>

#include <cstring>

namespace shell {

static_assert(NOTIFYICONDATAA_V1_SIZE == core::kTrayRecordSize,
              "the shell's oldest ANSI record is the one we fill");

bool Win32TrayShell::NotifyIcon(std::uint32_t message,
                                const std::array<std::uint8_t, core::kTrayRecordSize>& record) {
    NOTIFYICONDATAA data{};
    std::memcpy(&data, record.data(), record.size());
    return ::Shell_NotifyIconA(message, &data) != FALSE;
}

int Win32TrayShell::IconSize() const { return ::GetSystemMetrics(SM_CXSMICON); }

}  // namespace shell
