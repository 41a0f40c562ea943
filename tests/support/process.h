// A program the test started, owned by the test: when the owner goes, the process goes
// (ended by its own handle, never by name).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/owners.h"
#include "support/polling.h"

namespace e2e {

class ChildProcess {
public:
    // Starts exe (quoted, then the arguments if any) with its own folder as the working
    // folder; std::nullopt if CreateProcessW refused.
    static std::optional<ChildProcess> Start(const std::wstring& exe, const std::wstring& arguments = {});

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();  // ends the process if it still runs

    DWORD pid() const noexcept { return pid_; }
    HANDLE handle() const noexcept { return process_.get(); }
    bool IsRunning() const;
    // The exit code once the process has ended by itself within timeout.
    std::optional<DWORD> WaitForExit(milliseconds timeout = kDefaultTimeout) const;
    // Ends it now (TerminateProcess) and waits until it is gone.
    void Kill();

private:
    ChildProcess(HANDLE process, DWORD pid) noexcept : process_(process), pid_(pid) {}
    UniqueKernelHandle process_;
    DWORD pid_ = 0;
};

}  // namespace e2e
