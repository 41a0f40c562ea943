// What the Send To editor asks of the Windows shell and the file system. Win32 implements
// it; tests hand in a recording fake, so no test touches the user's real Send To menu.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/window_ref.h"

namespace sendto {

// What the folder picker gave.
struct FolderChoice {
    enum class Outcome {
        Cancelled,
        Chosen,           // path holds the folder's whole path
        PathUnavailable,  // a folder was chosen, but the shell could not give its whole path
    };
    Outcome outcome = Outcome::Cancelled;
    std::wstring path;
};

// Whether a shortcut was written, and if not, why, for the line under the failure text:
// empty when there is nothing the user could act on.
struct ShortcutWrite {
    bool written = false;
    std::wstring reason;
    explicit operator bool() const noexcept { return written; }
};

class SendToShell {
public:
    virtual ~SendToShell() = default;

    // The current user's Send To folder, the path alone; empty when the shell cannot
    // resolve it.
    virtual std::wstring SendToFolder(core::WindowRef owner) = 0;

    // The names of the files (not the subfolders) in folder; none when it cannot be read.
    virtual std::vector<std::wstring> FileNamesIn(const std::wstring& folder) = 0;

    // The shell's folder picker, modal to owner (or to nothing).
    virtual FolderChoice ChooseFolder(core::WindowRef owner) = 0;

    // Writes folder\linkName.lnk pointing at target, started in workingFolder, replacing a
    // shortcut of that name and keeping its hidden and system marks.
    virtual ShortcutWrite WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                                        const std::wstring& target, const std::wstring& arguments,
                                        const std::wstring& workingFolder) = 0;

    // Reads up to count bytes from the start of the file at path into bytes (fewer when
    // the file is shorter). Nothing when it could be read, otherwise the system's reason.
    virtual std::optional<std::wstring> ReadEntryStart(const std::wstring& path, std::size_t count,
                                                       std::vector<std::uint8_t>& bytes) = 0;

    // Removes the file at path if it is one of the shortcut writer's own temporary files
    // left behind: a hidden plain file, itself and not a link to another. Anything else
    // stays, and nothing is reported.
    virtual void RemoveLeftoverTemporary(const std::wstring& path) = 0;

    // Deletes the file at path at once, not to the recycle bin. Nothing when it is gone,
    // otherwise the system's reason why it could not be deleted.
    virtual std::optional<std::wstring> DeleteEntry(const std::wstring& path) = 0;
};

}  // namespace sendto
