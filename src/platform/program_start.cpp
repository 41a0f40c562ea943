#include "platform/program_start.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/com_runtime.h"
#include "platform/unique_handle.h"

namespace platform {

namespace {

// ERROR_ELEVATION_REQUIRED; the MinGW headers do not define it.
constexpr DWORD kElevationRequired = 740;

bool StartElevated(const std::wstring& path) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Our own message reports a failure; the shell's would be a second box.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"runas";
    info.lpFile = path.c_str();
    info.lpParameters = L"";
    info.nShow = SW_SHOWNORMAL;
    (void)EnsureComApartment();  // the shell may hand the start to an extension
    if (::ShellExecuteExW(&info)) return true;
    return ::GetLastError() == ERROR_CANCELLED;  // the user said no to the prompt
}

}  // namespace

bool StartProgramAt(std::wstring_view path) {
    // The path goes quoted, so a space cannot make "C:\Program Files\x.exe" start
    // C:\Program.exe. A quote inside would end the quoting early and name another file;
    // no file name holds one, so such a path cannot start anything.
    if (path.find(L'"') != std::wstring_view::npos) return false;
    const std::wstring file(path);
    std::wstring commandLine = L"\"" + file + L"\"";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &started)) {
        // Nothing is kept about the program: both handles go at once.
        const UniqueKernelHandle process(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        return true;
    }
    if (::GetLastError() == kElevationRequired) return StartElevated(file);
    return false;
}

}  // namespace platform
