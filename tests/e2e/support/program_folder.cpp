#include "support/program_folder.h"

#include <windows.h>

#include "support/owners.h"

namespace e2e {

namespace {

void RemoveFolderContents(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const UniqueFind search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveFolderContents(path);
            ::RemoveDirectoryW(path.c_str());
        } else {
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(path.c_str());
        }
    } while (::FindNextFileW(search.get(), &found));
}

}  // namespace

std::wstring FolderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

std::wstring CopyProgramToFreshFolder(const std::wstring& program, const std::wstring& folderName) {
    const std::wstring root = L"C:\\e2e";
    const std::wstring folder = root + L"\\" + folderName;
    ::CreateDirectoryW(root.c_str(), nullptr);  // may exist already
    ::CreateDirectoryW(folder.c_str(), nullptr);
    RemoveFolderContents(folder);
    const std::wstring copy = folder + program.substr(program.find_last_of(L"\\/"));
    if (!::CopyFileW(program.c_str(), copy.c_str(), FALSE)) return {};
    return copy;
}

}  // namespace e2e
