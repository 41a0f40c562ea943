#include "shell/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "core/tray_record.h"
#include "platform/ansi_text.h"

namespace shell {

namespace {

static_assert(NOTIFYICONDATAA_V1_SIZE == core::kTrayRecordSize,
              "the shell's oldest ANSI record is the one we fill");

core::TrayIconData g_trayIconData;  // zero until AddTrayIcon; one for the whole process

bool CallShell(DWORD message, const core::TrayIconData& data = g_trayIconData) {
    const auto bytes = core::PackTrayRecord(data);
    NOTIFYICONDATAA record{};
    std::memcpy(&record, bytes.data(), bytes.size());
    return ::Shell_NotifyIconA(message, &record) != FALSE;
}

}  // namespace

bool AddTrayIcon(HWND hwnd, HICON hIcon, std::wstring_view tip) {
    // The tip is a constant of the program; an unconvertible one would show empty.
    const std::string ansiTip = platform::ToAnsi(tip).value_or(std::string{});
    g_trayIconData = core::MakeTrayIconData(
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd)),
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hIcon)), ansiTip);
    return CallShell(NIM_ADD);
}

bool RemoveTrayIcon() { return CallShell(NIM_DELETE); }

bool TrayIconIsPresent() {
    // A modification that changes nothing: the shell accepts it for an icon it holds only.
    core::TrayIconData unchanged = g_trayIconData;
    unchanged.uFlags = 0;
    return CallShell(NIM_MODIFY, unchanged);
}

}  // namespace shell
