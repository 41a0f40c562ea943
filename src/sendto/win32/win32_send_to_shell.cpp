#include "sendto/win32/win32_send_to_shell.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/final_path.h"
#include "platform/system_error_text.h"
#include "platform/unique_handle.h"
#include "platform/window_ref_cast.h"
#include "sendto/win32/shell_folders.h"

namespace sendto {

std::wstring Win32SendToShell::SendToFolder(core::WindowRef owner) {
    return SpecialFolderPath(platform::ToHwnd(owner), CSIDL_SENDTO);
}

std::vector<std::wstring> Win32SendToShell::FileNamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    if (folder.empty()) return names;
    // Every entry, not "*.lnk": that pattern also matches by the 8.3 name, so the caller
    // checks the real name's suffix itself.
    const std::wstring pattern = folder + L"\\*";
    WIN32_FIND_DATAW found{};
    const platform::UniqueFind find(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    if (!find) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
    } while (::FindNextFileW(find.get(), &found));
    return names;
}

FolderChoice Win32SendToShell::ChooseFolder(core::WindowRef owner) {
    return BrowseForFolder(platform::ToHwnd(owner));
}

std::optional<std::wstring> Win32SendToShell::ReadEntryStart(const std::wstring& path, std::size_t count,
                                                             std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const platform::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return platform::SystemErrorText(::GetLastError());
    bytes.resize(count);
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(count), &read, nullptr)) {
        const DWORD error = ::GetLastError();
        bytes.clear();
        return platform::SystemErrorText(error);
    }
    bytes.resize(read);
    return std::nullopt;
}

void Win32SendToShell::RemoveLeftoverTemporary(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_HIDDEN)) return;
    // The writer's files are hidden and nothing more.
    constexpr DWORD kNotOurs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY |
                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
    if (attributes & kNotOurs) return;
    // A Unix link looks like a plain file under Wine, and deleting it would delete the
    // file it points to: only a file that is where its name says goes.
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return;
    const std::wstring expected = platform::FinalPathOf(path.substr(0, slash)) + path.substr(slash);
    if (::CompareStringOrdinal(platform::FinalPathOf(path).c_str(), -1, expected.c_str(), -1, TRUE) != CSTR_EQUAL)
        return;
    (void)::DeleteFileW(path.c_str());  // in use or gone: it stays for the next opening, or is gone
}

std::optional<std::wstring> Win32SendToShell::DeleteEntry(const std::wstring& path) {
    if (::DeleteFileW(path.c_str())) return std::nullopt;
    return platform::SystemErrorText(::GetLastError());
}

}  // namespace sendto
