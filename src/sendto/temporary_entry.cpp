#include "sendto/temporary_entry.h"

#include <windows.h>

#include <cwchar>

#include "platform/unique_handle.h"

namespace sendto {

namespace {

using UniqueFile = platform::UniqueHandle<platform::FileHandleTraits>;

// Names the editor's list never shows (not ".lnk"); a few tries find one that is free.
constexpr int kTries = 16;

std::wstring CandidateName(const std::wstring& folder, unsigned number) {
    wchar_t name[32] = {};
    std::swprintf(name, sizeof name / sizeof name[0], L"\\~pkm%08X.tmp", number);
    return folder + name;
}

}  // namespace

TemporaryEntry::TemporaryEntry(const std::wstring& folder) {
    if (folder.empty()) return;
    unsigned number = ::GetCurrentProcessId() * 0x10000u + (::GetTickCount() & 0xFFFFu);
    for (int i = 0; i < kTries; ++i, ++number) {
        std::wstring candidate = CandidateName(folder, number);
        // CREATE_NEW fails on any entry of that name, a link included, so what is written
        // next goes into a file of our own.
        const UniqueFile file(::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) {
            path_ = std::move(candidate);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
}

TemporaryEntry::~TemporaryEntry() {
    if (!path_.empty()) ::DeleteFileW(path_.c_str());
}

bool TemporaryEntry::RenameTo(const std::wstring& finalPath) {
    if (path_.empty() || !::MoveFileExW(path_.c_str(), finalPath.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
    path_.clear();
    return true;
}

}  // namespace sendto
