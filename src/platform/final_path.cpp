#include "platform/final_path.h"

#include <windows.h>

#include <vector>

#include "platform/unique_handle.h"

namespace platform {

std::wstring FinalPathOf(const std::wstring& path) {
    // No access asked for: opening only to ask the name works while others hold the file.
    const UniqueFileHandle file(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return path;
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return path;
        if (length < buffer.size()) {
            std::wstring named(buffer.data(), length);
            // "\\?\C:\..." and "\\?\UNC\server\..." back to the forms the rest of the
            // program uses.
            if (named.rfind(LR"(\\?\UNC\)", 0) == 0) return LR"(\\)" + named.substr(8);
            if (named.rfind(LR"(\\?\)", 0) == 0 && named.size() >= 7 && named[5] == L':') return named.substr(4);
            return named;
        }
        buffer.resize(length);  // the length needed, its NUL included
    }
}

}  // namespace platform
