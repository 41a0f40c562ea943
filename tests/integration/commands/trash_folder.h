// The XDG trash that Wine's recycle bin shows, in a folder of the test's own
// (XDG_DATA_HOME, set by the test's registration), never the user's real one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace commands_test {

class TrashFolder {
public:
    // Nothing when XDG_DATA_HOME is not set for this test.
    static std::optional<TrashFolder> FromEnvironment();

    // Puts a file of the given size into the trash as the desktop would: the file under
    // files/ and its .trashinfo record under info/.
    void Add(const std::wstring& name, std::uintmax_t bytes) const;
    // The same with a file that is all hole: its size is what the trash counts, yet it
    // takes no room on the disk, so it may be far larger than the disk.
    void AddSparse(const std::wstring& name, std::uintmax_t bytes) const;
    // Creates the two folders, empty.
    void MakeEmpty() const;
    // Removes the whole trash folder.
    void Remove() const;

    std::uintmax_t FileCount() const;
    const std::filesystem::path& root() const { return root_; }

private:
    explicit TrashFolder(std::filesystem::path root) : root_(std::move(root)) {}
    void AddRecord(const std::wstring& name) const;

    std::filesystem::path root_;  // the Trash folder as Windows sees it (Z:\...)
};

}  // namespace commands_test
