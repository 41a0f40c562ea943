#include "platform/shell_file_icon.h"

#include <shellapi.h>

#include <string>

#include "platform/com_runtime.h"

namespace platform {

namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

bool IsNetworkPath(std::wstring_view path) {
    if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) return true;
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':') {
        const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
        return ::GetDriveTypeW(root) == DRIVE_REMOTE;
    }
    return false;
}

UniqueIcon ShellSmallIconOf(const std::wstring& file) {
    // The shell's icon handlers are COM objects; it wants an apartment entered first.
    if (!EnsureComApartment()) return {};
    SHFILEINFOW info{};
    if (!::SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON)) return {};
    return UniqueIcon(info.hIcon);
}

}  // namespace platform
