// What the Send To editor asks of the Windows shell and the file system. Win32 implements
// it; tests hand in a recording fake, so no test touches the user's real Send To menu.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/window_ref.h"

namespace sendto {

class SendToShell {
public:
    virtual ~SendToShell() = default;

    // The current user's Send To folder, the path alone; empty when the shell cannot
    // resolve it.
    virtual std::wstring SendToFolder(core::WindowRef owner) = 0;

    // The names of the files (not the subfolders) in folder; none when it cannot be read.
    virtual std::vector<std::wstring> FileNamesIn(const std::wstring& folder) = 0;

    // The shell's folder picker, modal to owner (or to nothing); the chosen folder's path,
    // empty on Cancel.
    virtual std::wstring ChooseFolder(core::WindowRef owner) = 0;

    // Writes folder\linkName.lnk pointing at target, replacing a shortcut of that name;
    // false when no shortcut could be written.
    virtual bool WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                               const std::wstring& target, const std::wstring& arguments) = 0;

    // Deletes the file at path at once, not to the recycle bin. Nothing when it is gone,
    // otherwise the system's reason why it could not be deleted.
    virtual std::optional<std::wstring> DeleteEntry(const std::wstring& path) = 0;
};

}  // namespace sendto
