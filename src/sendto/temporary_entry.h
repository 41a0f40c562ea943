// A new, empty file of a name of our own in a folder, removed again unless it is renamed
// to its final name: the way to replace an entry as a whole.
#pragma once

#include <string>

namespace sendto {

class TemporaryEntry {
public:
    // Makes the file; false (see operator bool) when none could be made.
    explicit TemporaryEntry(const std::wstring& folder);
    ~TemporaryEntry();
    TemporaryEntry(const TemporaryEntry&) = delete;
    TemporaryEntry& operator=(const TemporaryEntry&) = delete;

    explicit operator bool() const noexcept { return !path_.empty(); }
    const std::wstring& path() const noexcept { return path_; }

    // Renames the file over finalPath, whatever entry is there (a link is replaced, not
    // followed). After success the file is no longer ours to remove.
    bool RenameTo(const std::wstring& finalPath);

private:
    std::wstring path_;
};

}  // namespace sendto
