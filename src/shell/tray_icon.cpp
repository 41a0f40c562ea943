#include "shell/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "platform/ansi_text.h"

namespace shell {

static_assert(NOTIFYICONDATAA_V1_SIZE == core::kTrayRecordSize,
              "the shell's oldest ANSI record is the one we fill");

bool TrayIcon::Show(HWND hwnd, HICON hIcon, std::wstring_view tip) {
    // The tip is a constant of the program; an unconvertible one would show empty.
    const std::string ansiTip = platform::ToAnsi(tip).value_or(std::string{});
    data_ = core::MakeTrayIconData(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd)),
                                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hIcon)),
                                   ansiTip);
    shown_ = CallShell(NIM_ADD, data_) || ShellHoldsIcon();
    return shown_;
}

void TrayIcon::Remove() {
    (void)CallShell(NIM_DELETE, data_);  // refused only for an icon that is gone already
    shown_ = false;
}

bool TrayIcon::CallShell(DWORD message, const core::TrayIconData& data) const {
    const auto bytes = core::PackTrayRecord(data);
    NOTIFYICONDATAA record{};
    std::memcpy(&record, bytes.data(), bytes.size());
    return ::Shell_NotifyIconA(message, &record) != FALSE;
}

bool TrayIcon::ShellHoldsIcon() const {
    // A modification that changes nothing: the shell accepts it for an icon it holds only.
    core::TrayIconData unchanged = data_;
    unchanged.uFlags = 0;
    return CallShell(NIM_MODIFY, unchanged);
}

}  // namespace shell
