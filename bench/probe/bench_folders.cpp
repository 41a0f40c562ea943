#include "bench_folders.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/unique_handle.h"

namespace bench {

namespace {

constexpr wchar_t kDataFile[] = L"Data.dat";
constexpr wchar_t kNormalAside[] = L"normal.dat";
constexpr wchar_t kBigAside[] = L"big.dat";

// A launcher list as a user keeps it: four programs registered, four slots free. Each is
// a program that Wine has too, with an icon, so that the submenu's figures include loading
// four icons.
constexpr const wchar_t* kNormalEntries[][2] = {
    {L"メモ帳", L"C:\\windows\\notepad.exe"},
    {L"レジストリ エディター", L"C:\\windows\\regedit.exe"},
    {L"ワードパッド", L"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"},
    {L"コマンドプロンプト", L"C:\\windows\\system32\\cmd.exe"},
    {L"*****", L""}, {L"*****", L""}, {L"*****", L""}, {L"*****", L""},
};

bool WriteBytes(const std::wstring& path, const char* bytes, std::size_t size) {
    const platform::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                        nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), bytes, static_cast<DWORD>(size), &written, nullptr) &&
           written == size;
}

bool WriteNormalDataFile(const std::wstring& path) {
    std::string bytes;
    for (const auto& entry : kNormalEntries) {
        const auto name = platform::ToAnsi(entry[0]);
        const auto program = platform::ToAnsi(entry[1]);
        if (!name || !program) return false;
        bytes += *name + "\r\n" + *program + "\r\n";
    }
    return WriteBytes(path, bytes.data(), bytes.size());
}

void RemoveFolderContents(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const platform::UniqueFind search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveFolderContents(path);
            ::RemoveDirectoryW(path.c_str());
        } else {
            ::DeleteFileW(path.c_str());
        }
    } while (::FindNextFileW(search.get(), &found));
}

bool Move(const std::wstring& folder, const wchar_t* from, const wchar_t* to) {
    return ::MoveFileExW((folder + L"\\" + from).c_str(), (folder + L"\\" + to).c_str(), 0) != FALSE;
}

}  // namespace

std::wstring FolderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

std::wstring FileNameOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ToWindowsPath(const std::wstring& path) {
    if (path.empty() || path[0] != L'/') return path;
    std::wstring out = L"Z:" + path;
    for (wchar_t& c : out)
        if (c == L'/') c = L'\\';
    return out;
}

bool WriteRandomFile(const std::wstring& path, unsigned megabytes) {
    const platform::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                        nullptr));
    if (!file) return false;
    std::vector<std::uint64_t> chunk(1024 * 1024 / sizeof(std::uint64_t));
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (unsigned mb = 0; mb < megabytes; ++mb) {
        for (auto& word : chunk) {  // xorshift64: fast, and no pattern the reader could exploit
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        DWORD written = 0;
        const auto size = static_cast<DWORD>(chunk.size() * sizeof chunk[0]);
        if (!::WriteFile(file.get(), chunk.data(), size, &written, nullptr) || written != size)
            return false;
    }
    return true;
}

std::wstring PrepareTargetFolder(const std::wstring& root, const std::wstring& name,
                                 const std::wstring& exe, const std::wstring& bigFile,
                                 std::wstring& why) {
    const std::wstring folder = root + L"\\" + name;
    ::CreateDirectoryW(root.c_str(), nullptr);  // may exist already
    ::CreateDirectoryW(folder.c_str(), nullptr);
    RemoveFolderContents(folder);
    const std::wstring copy = folder + L"\\" + FileNameOf(exe);
    if (!::CopyFileW(exe.c_str(), copy.c_str(), FALSE)) {
        why = L"cannot copy " + exe + L" to " + copy;
        return {};
    }
    for (const auto& entry : kNormalEntries) {
        if (*entry[1] && ::GetFileAttributesW(entry[1]) == INVALID_FILE_ATTRIBUTES) {
            why = std::wstring(L"the normal Data.dat names a program that is not there: ") + entry[1];
            return {};
        }
    }
    if (!WriteNormalDataFile(folder + L"\\" + kDataFile)) {
        why = L"cannot write Data.dat in " + folder;
        return {};
    }
    if (!::CopyFileW(bigFile.c_str(), (folder + L"\\" + kBigAside).c_str(), FALSE)) {
        why = L"cannot copy the random Data.dat into " + folder;
        return {};
    }
    return copy;
}

bool SwitchToBigDataFile(const std::wstring& folder) {
    return Move(folder, kDataFile, kNormalAside) && Move(folder, kBigAside, kDataFile);
}

bool SwitchToNormalDataFile(const std::wstring& folder) {
    return Move(folder, kDataFile, kBigAside) && Move(folder, kNormalAside, kDataFile);
}

}  // namespace bench
