// The system actions as real Windows calls.
#pragma once

#include "core/system.h"

namespace commands {

class Win32System final : public core::System {
public:
    // Recycle bins
    void EmptyRecycleBins(core::WindowRef owner) override;
    core::RecycleBinCounts QueryRecycleBins() override;

    // Screen saver
    bool IsScreenSaverActive() override;
    bool SetScreenSaverActive(bool active) override;
    void StartScreenSaver(core::WindowRef target) override;

    // Restart and shutdown
    void EnableShutdownPrivilege() override;
    void RestartWindows() override;
    void ShutDownWindows() override;

    // Shell
    void ClearRecentDocuments() override;
    void OpenWebAddress(core::WindowRef owner, std::wstring_view address) override;

    // Programs
    bool StartProgram(std::wstring_view path) override;
};

}  // namespace commands
