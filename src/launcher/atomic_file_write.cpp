#include "launcher/atomic_file_write.h"

#include <vector>

#include "launcher/launcher_file_format.h"
#include "platform/unique_handle.h"

namespace launcher {

namespace {

// Removes the temporary file unless it has taken the target's place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        // Nothing more to do if this fails too: the first error is the one reported.
        if (!path_.empty()) (void)::DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const noexcept { return path_; }
    void Keep() noexcept { path_.clear(); }

private:
    std::wstring path_;
};

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(bytes.size() < 0x10000000 ? bytes.size() : 0x10000000);
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

// A name no file in the folder has yet; GetTempFileNameW makes the file to claim it.
bool UniqueNameIn(const std::wstring& folder, const wchar_t* prefix, std::wstring& name) {
    std::vector<wchar_t> buffer(MAX_PATH + 1, L'\0');
    if (!::GetTempFileNameW(folder.c_str(), prefix, 0, buffer.data())) return false;
    name = buffer.data();
    return true;
}

bool Exists(const std::wstring& path, DWORD& error) {
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    error = ::GetLastError();
    return false;
}

}  // namespace

DWORD ReplaceFileAtomically(const std::wstring& target, std::string_view bytes) {
    const std::wstring folder = ProgramFolderOf(target);
    std::wstring name;
    // A unique name in the same folder, so the final step is a rename on one volume.
    if (!UniqueNameIn(folder, L"dat", name)) return ::GetLastError();
    TemporaryFile temp(name);
    {
        const platform::UniqueFileHandle file(::CreateFileW(temp.path().c_str(), GENERIC_WRITE, 0,
                                                            nullptr, TRUNCATE_EXISTING,
                                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return ::GetLastError();
        if (const DWORD error = WriteAll(file.get(), bytes)) return error;
        // On the disk before the rename, or a crash could leave an empty Data.dat.
        if (!::FlushFileBuffers(file.get())) return ::GetLastError();
    }  // closed: a file still open cannot take the target's place

    DWORD missing = ERROR_SUCCESS;
    if (!Exists(target, missing)) {
        if (missing != ERROR_FILE_NOT_FOUND) return missing;
        // The first save: nothing to replace. Without MOVEFILE_REPLACE_EXISTING, so a
        // file that appeared meanwhile is not overwritten unseen.
        if (!::MoveFileExW(temp.path().c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
            return ::GetLastError();
        temp.Keep();
        return ERROR_SUCCESS;
    }

    // One rename over the old file. Not ReplaceFileW: Wine's moves the old file away and
    // then the new one in, so a process ended between the two leaves no Data.dat at all.
    // The rename fails, leaving the old file, while another program holds it open.
    if (!::MoveFileExW(temp.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ::GetLastError();
    temp.Keep();
    return ERROR_SUCCESS;
}

}  // namespace launcher
