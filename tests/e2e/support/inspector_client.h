// The inspector DLL (tests/e2e/inspector) loaded into a program under test, and its
// routines run there. Wine cannot read a menu, or tell a message box's icon, from
// another process; the inspector reads them in-process and writes a file that we read.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/polling.h"

namespace e2e {

class Inspector {
public:
    // Loads dll into the process (CreateRemoteThread + LoadLibraryW); std::nullopt if the
    // process refused or the load failed. The process handle is borrowed: the Inspector
    // must not outlive the ChildProcess that owns it. Wine maps kernel32 at the same
    // address in every process, so our LoadLibraryW is the target's.
    static std::optional<Inspector> LoadInto(HANDLE process, const std::wstring& dll,
                                             milliseconds timeout = kDefaultTimeout);

    // Runs the exported routine (inspector_protocol.h) in the process and returns the file
    // it wrote, which is then deleted; std::nullopt if it failed or took longer than
    // timeout. scratchFolder is where the file is made, reachable from both processes.
    std::optional<std::wstring> Run(const char* routine, const std::wstring& scratchFolder,
                                    milliseconds timeout = kDefaultTimeout) const;

    // Runs the routine with a text of ours as its parameter; its exit code.
    std::optional<DWORD> Call(const char* routine, const std::wstring& parameter,
                              milliseconds timeout = kDefaultTimeout) const;

private:
    Inspector(HANDLE process, std::wstring dll, std::uintptr_t remoteBase)
        : process_(process), dll_(std::move(dll)), remoteBase_(remoteBase) {}

    HANDLE process_;  // not owned
    std::wstring dll_;
    std::uintptr_t remoteBase_;
};

// A UTF-16LE file as the inspector writes it; std::nullopt if it cannot be read.
std::optional<std::wstring> ReadUtf16File(const std::wstring& path);

}  // namespace e2e
