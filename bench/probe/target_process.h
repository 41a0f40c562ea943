// One run of a target program, started and owned by the probe. When the owner goes,
// the process goes: asked to close first, ended by its own handle if it will not.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/unique_handle.h"

namespace bench {

class TargetProcess {
public:
    // Starts exe (quoted, no arguments) with its own folder as the working folder; the
    // CreateProcessW error when it refused.
    static TargetProcess Start(const std::wstring& exe, DWORD& error);

    TargetProcess() = default;
    TargetProcess(TargetProcess&&) noexcept = default;
    TargetProcess& operator=(TargetProcess&& other) noexcept;
    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;
    ~TargetProcess() { Stop(nullptr); }

    explicit operator bool() const noexcept { return static_cast<bool>(process_); }
    DWORD pid() const noexcept { return pid_; }
    HANDLE handle() const noexcept { return process_.get(); }

    // Waits for ms; false if the process ended meanwhile.
    bool StaysRunningFor(DWORD ms) const;
    // Closes mainWindow (which removes its icon) and waits for the exit; if that fails
    // or there is no window, removes the icon from outside and ends the process.
    void Stop(HWND mainWindow);

private:
    TargetProcess(HANDLE process, DWORD pid) noexcept : process_(process), pid_(pid) {}
    platform::UniqueKernelHandle process_;
    DWORD pid_ = 0;
};

}  // namespace bench
