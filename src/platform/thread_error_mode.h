// The calling thread's error mode, changed for a scope.
#pragma once

#include <windows.h>

namespace platform {

// Adds `flags` (SEM_FAILCRITICALERRORS, ...) to the calling thread's error mode until the
// end of the scope, then gives the thread back the mode it had. A look at a file that the
// user did not ask for takes SEM_FAILCRITICALERRORS: a drive without a medium or one that
// does not answer then fails the call instead of raising the system's "no disk" box.
class ThreadErrorMode {
public:
    explicit ThreadErrorMode(DWORD flags) noexcept
        : changed_(::SetThreadErrorMode(::GetThreadErrorMode() | flags, &previous_) != FALSE) {}
    ~ThreadErrorMode() {
        if (changed_) ::SetThreadErrorMode(previous_, nullptr);
    }
    ThreadErrorMode(const ThreadErrorMode&) = delete;
    ThreadErrorMode& operator=(const ThreadErrorMode&) = delete;

private:
    DWORD previous_ = 0;
    bool changed_;
};

}  // namespace platform
