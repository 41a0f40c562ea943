#include "shell/tray_icon.h"

#include <shellapi.h>

#include <cstring>
#include <string>

#include "form1_ids.h"
#include "platform/ansi_text.h"
#include "platform/unique_handle.h"
#include "shell/shell_texts.h"

namespace shell {

namespace {

// At logon the program can start before the taskbar exists, and on Windows
// "TaskbarCreated" follows a restarted shell only: while the icon is missing, try again.
constexpr UINT_PTR kRetryTimer = 1;
constexpr UINT kRetryMs = 2000;

}  // namespace

static_assert(NOTIFYICONDATAA_V1_SIZE == core::kTrayRecordSize,
              "the shell's oldest ANSI record is the one we fill");

TrayIcon::~TrayIcon() {
    if (removalDue_) Remove();
}

void TrayIcon::Attach(HWND window, HINSTANCE instance) {
    window_ = window;
    instance_ = instance;
    // Explorer sends this to every top-level window when the taskbar is made anew.
    taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
}

void TrayIcon::Show() {
    if (Add()) StopRetry();
    else StartRetry();
}

bool TrayIcon::HandlesMessage(UINT msg, WPARAM wParam) {
    const bool ours = (msg == WM_TIMER && wParam == kRetryTimer) ||
                      (taskbarCreated_ != 0 && msg == taskbarCreated_);
    if (ours) Show();
    return ours;
}

void TrayIcon::Remove() {
    StopRetry();
    (void)CallShell(NIM_DELETE, data_);  // refused only for an icon that is gone already
    removalDue_ = false;
}

bool TrayIcon::Add() {
    // The shell copies the picture, so it goes again right after the call.
    const platform::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TRAY_ICON), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    // The tip is a constant of the program; an unconvertible one would show empty.
    const std::string ansiTip = platform::ToAnsi(kTrayTip).value_or(std::string{});
    data_ = core::MakeTrayIconData(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window_)),
                                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(icon.get())),
                                   ansiTip);
    removalDue_ = true;
    return CallShell(NIM_ADD, data_) || ShellHoldsIcon();
}

void TrayIcon::StartRetry() {
    if (retrying_) return;
    retrying_ = ::SetTimer(window_, kRetryTimer, kRetryMs, nullptr) != 0;
}

void TrayIcon::StopRetry() {
    if (!retrying_) return;
    (void)::KillTimer(window_, kRetryTimer);  // fails only for a timer that is gone already
    retrying_ = false;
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
