#include "commands/win32/win32_system.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <optional>
#include <string>

#include "platform/ansi_text.h"
#include "platform/com_runtime.h"
#include "platform/program_start.h"
#include "platform/unique_handle.h"
#include "platform/window_ref_cast.h"

namespace commands {

namespace {

// The query record is a wire format: a 32-bit size, then two 64-bit counts, no padding.
static_assert(sizeof(SHQUERYRBINFO) == 20, "SHQUERYRBINFO must be the packed 20-byte record");

// An empty root path selects the recycle bins of all drives.
constexpr char kAllDrives[] = "";

// SPI_SETSCREENSAVEACTIVE takes all bits set for "on".
constexpr UINT kActive = static_cast<UINT>(-1);

// How long the change broadcast waits for each top-level window to answer.
constexpr UINT kAnswerTimeoutMs = 200;

}  // namespace

void Win32System::EmptyRecycleBins(core::WindowRef owner) {
    // Flags 0: the shell confirms, shows progress and plays its sound. Whatever it
    // returns (done, declined, nothing to empty) is left to what the shell showed.
    (void)::SHEmptyRecycleBinA(platform::ToHwnd(owner), kAllDrives, 0);
}

core::RecycleBinCounts Win32System::QueryRecycleBins() {
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    // A failed query leaves the record as it was: the zero counts are the answer then.
    (void)::SHQueryRecycleBinA(kAllDrives, &info);
    return {info.i64Size, info.i64NumItems};
}

bool Win32System::IsScreenSaverActive() {
    BOOL active = FALSE;
    // A failed read leaves FALSE, which shows as off.
    (void)::SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    return active != FALSE;
}

bool Win32System::SetScreenSaverActive(bool active) {
    // Written to the user's profile, then announced to every top-level window. Not with
    // SPIF_SENDCHANGE: its broadcast waits on each window in turn, so one program that has
    // stopped answering would stop this one too (on Windows until it answers again).
    if (!::SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, active ? kActive : 0, nullptr,
                                 SPIF_UPDATEINIFILE))
        return false;
    // Each window that answers within a moment is told; one that does not is passed by and
    // reads the setting when it needs it. The sends that do not wait at all (SendNotifyMessage
    // and its kin) are refused for this message under Wine, since it carries a string (the
    // area of the setting, left empty here).
    DWORD_PTR ignored = 0;
    (void)::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETSCREENSAVEACTIVE,
                                reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG | SMTO_NORMAL,
                                kAnswerTimeoutMs, &ignored);
    return true;
}

void Win32System::StartScreenSaver(core::WindowRef target) {
    // The target's default processing of SC_SCREENSAVE starts the chosen screen saver;
    // there is no answer to look at.
    (void)::SendMessageA(platform::ToHwnd(target), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

void Win32System::EnableShutdownPrivilege() {
    platform::UniqueKernelHandle token;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put()))
        return;  // the request that follows is refused then, as any refusal, silently

    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        return;
    (void)::AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

void Win32System::RestartWindows() {
    // No force flag: programs may still refuse to close, and then nothing happens.
    (void)::ExitWindowsEx(EWX_REBOOT, 0);
}

void Win32System::ShutDownWindows() { (void)::ExitWindowsEx(EWX_SHUTDOWN, 0); }

void Win32System::ClearRecentDocuments() {
    // A null item clears the whole list.
    ::SHAddToRecentDocs(SHARD_PATHA, nullptr);
}

void Win32System::OpenWebAddress(core::WindowRef owner, std::wstring_view address) {
    // The address is ASCII by the build's own check; should it ever not be, nothing
    // is handed to the shell rather than a stand-in character.
    const std::optional<std::string> ansi = platform::ToAnsi(address);
    if (!ansi) return;
    // Empty parameters and directory rather than null, as the shell is usually given.
    // The shell's answer is not reported: it shows its own error, if any.
    // The shell may hand the address to an extension, which wants a COM apartment.
    (void)platform::EnsureComApartment();
    (void)::ShellExecuteA(platform::ToHwnd(owner), "open", ansi->c_str(), "", "", SW_SHOW);
}

bool Win32System::StartProgram(std::wstring_view path) { return platform::StartProgramAt(path); }

}  // namespace commands
