#include "scratch_folder.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "platform/unique_handle.h"

namespace launcher_tests {

namespace {

struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::FindClose(h); }
};

void RemoveTree(const std::wstring& folder) {
    std::wstring from = folder;
    from.push_back(L'\0');  // the list of one path ends with a second NUL
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NO_UI;
    (void)::SHFileOperationW(&op);  // a folder that was not there is fine
}

}  // namespace

std::wstring FreshFolder(std::wstring_view name) {
    std::wstring folder = L"C:\\launcher-tests";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring rest(name);
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t slash = rest.find(L'\\', start);
        folder += L'\\';
        folder += rest.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
        if (slash == std::wstring::npos) break;
        ::CreateDirectoryW(folder.c_str(), nullptr);
        start = slash + 1;
    }
    RemoveTree(folder);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
    const platform::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::string ReadBytes(const std::wstring& path) {
    const platform::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                        OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string bytes;
    char buffer[65536];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring ListFolder(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const platform::UniqueHandle<FindTraits> search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (search) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (::FindNextFileW(search.get(), &found));
    }
    std::sort(names.begin(), names.end());
    std::wstring list;
    for (const auto& n : names) list += (list.empty() ? L"" : L" ") + n;
    return list;
}

std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\'));
}

}  // namespace launcher_tests
