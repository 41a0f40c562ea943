// Unix symbolic links made from inside a Wine test, as an attacker with the Unix side of
// the prefix would plant them. Wine's CreateSymbolicLinkW makes nothing, but Wine starts
// Unix programs, so /bin/ln makes the link between the two files' Unix names.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

namespace unix_link_detail {

// The file's Unix name as wide text, through Wine's own export; empty outside Wine.
inline std::wstring UnixName(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return {};
    char* name = toUnix(path.c_str());
    if (!name) return {};
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, name, -1, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name, -1, wide.data(), static_cast<int>(wide.size()));
    ::HeapFree(::GetProcessHeap(), 0, name);
    if (!wide.empty()) wide.pop_back();  // the NUL
    return wide;
}

}  // namespace unix_link_detail

// Makes link a Unix symbolic link to target (an existing file); true once the link
// answers as the target does.
inline bool MakeUnixLink(const std::wstring& link, const std::wstring& target) {
    const std::wstring from = unix_link_detail::UnixName(target);
    const std::wstring to = unix_link_detail::UnixName(link);
    if (from.empty() || to.empty()) return false;
    std::wstring command = L"/bin/ln -s \"" + from + L"\" \"" + to + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    ::WaitForSingleObject(process.hProcess, 10000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // Wine reports no exit code of a Unix program; the link itself tells, soon.
    for (int waited = 0; waited < 10000; waited += 20) {
        if (::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        ::Sleep(20);
    }
    return false;
}

}  // namespace e2e
