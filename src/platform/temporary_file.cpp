#include "platform/temporary_file.h"

#include <vector>

namespace platform {

TemporaryFile::TemporaryFile(const std::wstring& folder, const wchar_t* prefix) {
    // GetTempFileNameW makes the file with a new name, trying the next one while a name is
    // taken by any entry (a link included), so what is written next goes into our own file.
    std::vector<wchar_t> buffer(MAX_PATH + 1, L'\0');
    if (!folder.empty() && ::GetTempFileNameW(folder.c_str(), prefix, 0, buffer.data())) path_ = buffer.data();
}

TemporaryFile::~TemporaryFile() {
    // Nothing more to do if this fails too: the first error is the one reported.
    if (!path_.empty()) (void)::DeleteFileW(path_.c_str());
}

bool TemporaryFile::MoveTo(const std::wstring& target, DWORD flags) {
    if (path_.empty() || !::MoveFileExW(path_.c_str(), target.c_str(), flags)) return false;
    path_.clear();
    return true;
}

}  // namespace platform
