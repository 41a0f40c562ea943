// A file of a new name in a folder, removed again unless it takes another file's place:
// the way to replace a file as a whole, by one rename on one volume.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

class TemporaryFile {
public:
    // Claims an empty file of a name no entry of the folder has, prefix + up to four hex
    // digits + ".tmp" (GetTempFileNameW's names), made with the attributes given from its
    // first moment; none, with the system's reason in GetLastError, when it cannot.
    TemporaryFile(const std::wstring& folder, const wchar_t* prefix, DWORD attributes = FILE_ATTRIBUTE_NORMAL);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    explicit operator bool() const noexcept { return !path_.empty(); }
    const std::wstring& path() const noexcept { return path_; }

    // Renames the file to target with MoveFileExW's flags; a link there is replaced, not
    // followed. After success the file is no longer ours to remove; after a failure
    // GetLastError says why.
    bool MoveTo(const std::wstring& target, DWORD flags);

private:
    std::wstring path_;
};

}  // namespace platform
