#include "platform/shell_file_icon.h"

#include <shellapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/com_runtime.h"
#include "platform/thread_error_mode.h"

namespace platform {

namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

wchar_t UpperLetter(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The letter of the drive Windows runs from, which cannot be a share; 0 if unknown.
wchar_t SystemDriveLetter() {
    static const wchar_t letter = [] {
        wchar_t windows[MAX_PATH] = {};
        const UINT length = ::GetSystemWindowsDirectoryW(windows, MAX_PATH);
        return length >= 2 && length < MAX_PATH && windows[1] == L':' ? UpperLetter(windows[0]) : L'\0';
    }();
    return letter;
}

}  // namespace

bool IsNetworkPath(std::wstring_view path) {
    if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) return true;
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':') {
        // Asking for a drive's type costs a round trip to Wine's mount manager (about 0.4 ms
        // a call), at every entry on every opening: the system drive needs no asking.
        if (UpperLetter(path[0]) == SystemDriveLetter()) return false;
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

namespace {

// Icon resources as they lie in a module and in an .ico file (all fields little-endian,
// packed).
#pragma pack(push, 2)
struct IconDirHeader {
    WORD reserved, type, count;
};
struct GroupIconEntry {  // RT_GROUP_ICON: the image is a resource of its own
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct FileIconEntry {  // .ico: the image lies in the file
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes, offset;
};
#pragma pack(pop)
static_assert(sizeof(IconDirHeader) == 6 && sizeof(GroupIconEntry) == 14 && sizeof(FileIconEntry) == 16);

constexpr WORD kIconType = 1;
constexpr DWORD kIconFormatVersion = 0x00030000;
// Far above any real icon file (a full set with 256 x 256 images is some hundred KB).
constexpr DWORD kLargestIconFile = 16u << 20;

UniqueIcon IconFromImage(const BYTE* bits, DWORD bytes, int size) {
    if (!bits || bytes == 0) return {};
    return UniqueIcon(::CreateIconFromResourceEx(const_cast<PBYTE>(bits), bytes, TRUE, kIconFormatVersion,
                                                 size, size, LR_DEFAULTCOLOR));
}

// The id of the image the system would pick from a group directory for this size and
// the display's colours, if the directory is whole.
int ChosenImage(const BYTE* directory, DWORD bytes, int size) {
    if (!directory || bytes < sizeof(IconDirHeader)) return 0;
    IconDirHeader header{};
    std::memcpy(&header, directory, sizeof header);
    if (header.type != kIconType || header.count == 0 ||
        bytes < sizeof header + header.count * sizeof(GroupIconEntry))
        return 0;
    return ::LookupIconIdFromDirectoryEx(const_cast<PBYTE>(directory), TRUE, size, size, LR_DEFAULTCOLOR);
}

struct Resource {
    const BYTE* bits = nullptr;
    DWORD bytes = 0;
};

Resource ResourceOf(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = ::FindResourceW(module, name, type);
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    if (!loaded) return {};
    return {static_cast<const BYTE*>(::LockResource(loaded)), ::SizeofResource(module, found)};
}

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR into) {
    auto& first = *reinterpret_cast<std::wstring*>(into);
    // A name by number is kept as "#123", which FindResourceW reads back as the number.
    first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    return FALSE;  // the first is all the shell looks at
}

// The module's first icon group (in the order of its resource directory, as the shell
// takes "icon 0"), at the size; nothing for a module without icons.
UniqueIcon FirstGroupIconOf(const std::wstring& file, int size) {
    // As a data file: nothing of the file runs, 64-bit modules load too, and the file is
    // mapped as it lies, which under Wine takes half the time of mapping it as an image
    // (LOAD_LIBRARY_AS_IMAGE_RESOURCE). The mapping goes as soon as the icon is made.
    const UniqueLibrary module(::LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return {};
    std::wstring first;
    ::EnumResourceNamesW(module.get(), RT_GROUP_ICON, &TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
    if (first.empty()) return {};
    const Resource group = ResourceOf(module.get(), first.c_str(), RT_GROUP_ICON);
    const int id = ChosenImage(group.bits, group.bytes, size);
    if (id == 0) return {};
    const Resource image = ResourceOf(module.get(), MAKEINTRESOURCEW(id), RT_ICON);
    return IconFromImage(image.bits, image.bytes, size);
}

bool ReadAt(HANDLE file, unsigned long long offset, void* into, DWORD bytes) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ::ReadFile(file, into, bytes, &read, nullptr) &&
           read == bytes;
}

// An .ico file: its directory made into a group directory (image i as id i + 1), so that
// the system chooses as it does for a module, and then only the chosen image read.
UniqueIcon IconFileIconOf(const std::wstring& path, int size) {
    const UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length{};
    if (!file || !::GetFileSizeEx(file.get(), &length) || length.QuadPart > kLargestIconFile) return {};
    IconDirHeader header{};
    if (!ReadAt(file.get(), 0, &header, sizeof header) || header.reserved != 0 || header.type != kIconType ||
        header.count == 0)
        return {};
    std::vector<FileIconEntry> entries(header.count);
    if (!ReadAt(file.get(), sizeof header, entries.data(), static_cast<DWORD>(entries.size() * sizeof entries[0])))
        return {};
    std::vector<BYTE> directory(sizeof header + entries.size() * sizeof(GroupIconEntry));
    std::memcpy(directory.data(), &header, sizeof header);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileIconEntry& e = entries[i];
        const GroupIconEntry g{e.width, e.height, e.colours, e.reserved, e.planes, e.bitCount, e.bytes,
                               static_cast<WORD>(i + 1)};
        std::memcpy(directory.data() + sizeof header + i * sizeof g, &g, sizeof g);
    }
    const int id = ChosenImage(directory.data(), static_cast<DWORD>(directory.size()), size);
    if (id <= 0 || id > static_cast<int>(entries.size())) return {};
    const FileIconEntry& chosen = entries[static_cast<std::size_t>(id - 1)];
    if (chosen.bytes == 0 || chosen.offset > static_cast<unsigned long long>(length.QuadPart) ||
        chosen.bytes > static_cast<unsigned long long>(length.QuadPart) - chosen.offset)
        return {};
    std::vector<BYTE> image(chosen.bytes);
    if (!ReadAt(file.get(), chosen.offset, image.data(), chosen.bytes)) return {};
    return IconFromImage(image.data(), chosen.bytes, size);
}

enum class IconHome { Module, IconFile, Shell };

// Where Explorer takes a file's icon from, by its type: the types whose class icon is
// "%1", the file's own. A .dll shows the system's generic library icon there, not its own.
IconHome HomeOf(const std::wstring& file) {
    const std::size_t dot = file.find_last_of(L".\\/");
    if (dot == std::wstring::npos || file[dot] != L'.') return IconHome::Shell;
    const wchar_t* extension = file.c_str() + dot;
    const auto is = [&](const wchar_t* known) { return ::lstrcmpiW(extension, known) == 0; };
    if (is(L".exe") || is(L".scr") || is(L".cpl")) return IconHome::Module;
    if (is(L".ico")) return IconHome::IconFile;
    return IconHome::Shell;
}

}  // namespace

UniqueIcon SmallIconOf(const std::wstring& file, int size) {
    if (size <= 0) return {};
    const ThreadErrorMode quiet(SEM_FAILCRITICALERRORS);
    // Read from the file where that is the icon: the shell's first lookup in a process
    // builds the system image list, which costs more than all the rest of the menu.
    switch (HomeOf(file)) {
    case IconHome::Module:
        if (UniqueIcon icon = FirstGroupIconOf(file, size)) return icon;
        break;  // a program without icons: the shell's generic one
    case IconHome::IconFile:
        if (UniqueIcon icon = IconFileIconOf(file, size)) return icon;
        break;
    case IconHome::Shell:
        break;
    }
    return ShellSmallIconOf(file);
}

}  // namespace platform
