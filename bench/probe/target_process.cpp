/*
 * Starts a program and holds its process handle, through which it is later waited for and ended.
 * Start gives either an owner or an empty object with the error set. Stop, which move assignment
 * also goes through, leaves the object empty, so calling it again does nothing.
 */
#include "target_process.h"

#include <shellapi.h>

#include <utility>

#include "process_view.h"
#include "support/process_windows.h"

namespace bench {

namespace {

constexpr DWORD kExitTimeoutMs = 10000;

void RemoveIconFromOutside(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = owner;
    // The shell finds an icon by window and id together, so only one registered with id 1 goes.
    data.uID = 1;
    ::Shell_NotifyIconW(NIM_DELETE, &data);  // false when it is gone already: fine
}

}  // namespace

TargetProcess TargetProcess::Start(const std::wstring& exe, DWORD& error) {
    std::wstring commandLine = L"\"" + exe + L"\"";  // unquoted, a space would start a decoy
    const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.c_str(), &startup, &info)) {
        error = ::GetLastError();
        return {};
    }
    error = 0;
    const platform::UniqueKernelHandle thread(info.hThread);  // not needed
    return TargetProcess(info.hProcess, info.dwProcessId);
}

TargetProcess& TargetProcess::operator=(TargetProcess&& other) noexcept {
    if (this != &other) {
        // Ends the process held so far; replacing the handle alone would leave it running.
        Stop(nullptr);
        process_ = std::move(other.process_);
        pid_ = std::exchange(other.pid_, 0);
    }
    return *this;
}

bool TargetProcess::StaysRunningFor(DWORD ms) const {
    // A process handle is signalled at exit, so running out of time is the good result.
    return process_ && ::WaitForSingleObject(process_.get(), ms) == WAIT_TIMEOUT;
}

void TargetProcess::Stop(HWND mainWindow) {
    if (!process_) return;
    // Posted rather than sent, so a hung target cannot block the caller beyond the timeout.
    if (mainWindow && ::PostMessageW(mainWindow, WM_CLOSE, 0, 0) &&
        ::WaitForSingleObject(process_.get(), kExitTimeoutMs) == WAIT_OBJECT_0) {
        process_.reset();
        return;
    }
    if (::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        // A window left behind would keep a dead icon in the taskbar for later runs.
        for (const HWND hwnd : e2e::TopLevelHandlesOf(pid_)) RemoveIconFromOutside(hwnd);
        ::TerminateProcess(process_.get(), 255);
        ::WaitForSingleObject(process_.get(), kExitTimeoutMs);
    }
    process_.reset();
}

}  // namespace bench
