// The actions on Windows itself that a handler asks for. Win32 implements them;
// tests hand in a recording fake, so nothing restarts the machine under test.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/window_ref.h"

namespace core {

// What the shell knows about the recycle bins of all drives.
struct RecycleBinCounts {
    std::int64_t totalBytes = 0;
    std::int64_t itemCount = 0;
};

class System {
public:
    virtual ~System() = default;

    // --- Recycle bins ---
    // The shell asks the user, shows its progress and plays its sound; its outcome is
    // all the feedback there is.
    virtual void EmptyRecycleBins(WindowRef owner) = 0;
    // Zero counts when the shell cannot tell.
    virtual RecycleBinCounts QueryRecycleBins() = 0;

    // --- Screen saver ---
    // Off when the setting cannot be read.
    virtual bool IsScreenSaverActive() = 0;
    // False when the system refused the change.
    virtual bool SetScreenSaverActive(bool active) = 0;
    virtual void StartScreenSaver(WindowRef target) = 0;

    // --- Restart and shutdown ---
    // Windows refuses both requests to a process whose token has not enabled the
    // shutdown privilege, so this comes first.
    virtual void EnableShutdownPrivilege() = 0;
    virtual void RestartWindows() = 0;
    virtual void ShutDownWindows() = 0;

    // --- Shell ---
    virtual void ClearRecentDocuments() = 0;
    // Hands the address to whatever the user has chosen for web addresses.
    virtual void OpenWebAddress(WindowRef owner, std::wstring_view address) = 0;

    // --- Programs ---
    // Starts exactly the program at path with a normal, focused window and does not wait
    // for it. False when nothing could be started; a declined elevation prompt is not a
    // failure.
    virtual bool StartProgram(std::wstring_view path) = 0;
};

}  // namespace core
