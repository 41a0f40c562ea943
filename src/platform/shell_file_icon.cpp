#include "platform/shell_file_icon.h"

#include <shellapi.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/com_runtime.h"
#include "platform/icon_bitmap.h"
#include "platform/system_folder.h"
#include "platform/thread_error_mode.h"

namespace platform {

namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

wchar_t UpperLetter(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The letter of the drive Windows runs from, which cannot be a share; 0 if unknown.
wchar_t SystemDriveLetter() {
    static const wchar_t letter = [] {
        const std::wstring system = SystemFolder();
        return system.size() >= 2 && system[1] == L':' ? UpperLetter(system[0]) : L'\0';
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

bool ReadAt(HANDLE file, unsigned long long offset, void* into, DWORD bytes) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ::ReadFile(file, into, bytes, &read, nullptr) &&
           read == bytes;
}

UniqueFileHandle OpenToRead(const std::wstring& path) {
    return UniqueFileHandle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The resources of a module (.exe, .scr, .cpl; 32- or 64-bit), read from its file with a
// few small reads: under Wine, mapping the file (LoadLibraryExW as a data file) costs
// three times as long as the reads, at every icon. Every offset is checked against the
// file, which may be anything the user registered.
class ModuleResources {
public:
    explicit ModuleResources(const std::wstring& path) : file_(OpenToRead(path)) {
        LARGE_INTEGER length{};
        if (!file_ || !::GetFileSizeEx(file_.get(), &length)) return;
        length_ = static_cast<unsigned long long>(length.QuadPart);
        IMAGE_DOS_HEADER dos{};
        if (!Read(0, &dos, sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew <= 0) return;
        const auto nt = static_cast<unsigned long long>(dos.e_lfanew);
        DWORD signature = 0;
        IMAGE_FILE_HEADER header{};
        WORD magic = 0;
        if (!Read(nt, &signature, sizeof signature) || signature != IMAGE_NT_SIGNATURE ||
            !Read(nt + 4, &header, sizeof header) || !Read(nt + 4 + sizeof header, &magic, sizeof magic))
            return;
        const unsigned long long optional = nt + 4 + sizeof header;
        // Where the data directories start differs between PE32 and PE32+.
        const unsigned long long directories =
            magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC   ? optional + offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory)
            : magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC ? optional + offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                                     : 0;
        const unsigned long long count =
            magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC ? optional + offsetof(IMAGE_OPTIONAL_HEADER32, NumberOfRvaAndSizes)
                                                   : optional + offsetof(IMAGE_OPTIONAL_HEADER64, NumberOfRvaAndSizes);
        DWORD directoryCount = 0;
        IMAGE_DATA_DIRECTORY resources{};
        if (!directories || !Read(count, &directoryCount, sizeof directoryCount) ||
            directoryCount <= IMAGE_DIRECTORY_ENTRY_RESOURCE ||
            !Read(directories + IMAGE_DIRECTORY_ENTRY_RESOURCE * sizeof resources, &resources, sizeof resources) ||
            resources.VirtualAddress == 0)
            return;
        sections_.resize(header.NumberOfSections);
        if (sections_.empty() ||
            !Read(optional + header.SizeOfOptionalHeader, sections_.data(),
                  static_cast<DWORD>(sections_.size() * sizeof sections_[0]))) {
            sections_.clear();
            return;
        }
        root_ = OffsetOf(resources.VirtualAddress);
    }

    // The data of the type's first resource (named ones come first, as the shell counts
    // "icon 0"), or of the one with this id; in its first language.
    std::vector<BYTE> First(WORD type) const { return DataOf(Entry(root_, type), std::nullopt); }
    std::vector<BYTE> ById(WORD type, WORD id) const { return DataOf(Entry(root_, type), id); }

private:
    static constexpr DWORD kSubdirectory = 0x80000000u;
    static constexpr DWORD kLargest = 4u << 20;  // far above any real icon resource
    static constexpr WORD kMostEntries = 4096;

    bool Read(unsigned long long at, void* into, DWORD bytes) const {
        return at <= length_ && bytes <= length_ - at && ReadAt(file_.get(), at, into, bytes);
    }

    // The file offset of an address in the image, or 0 where no section holds it.
    unsigned long long OffsetOf(DWORD rva) const {
        for (const IMAGE_SECTION_HEADER& section : sections_) {
            const DWORD into = rva - section.VirtualAddress;
            if (rva >= section.VirtualAddress && into < section.SizeOfRawData && section.PointerToRawData != 0)
                return static_cast<unsigned long long>(section.PointerToRawData) + into;
        }
        return 0;
    }

    // The entries of the directory at that offset of the resource section.
    std::vector<IMAGE_RESOURCE_DIRECTORY_ENTRY> EntriesAt(unsigned long long directory) const {
        IMAGE_RESOURCE_DIRECTORY header{};
        if (directory == 0 || !Read(directory, &header, sizeof header)) return {};
        const unsigned count = header.NumberOfNamedEntries + header.NumberOfIdEntries;
        if (count == 0 || count > kMostEntries) return {};
        std::vector<IMAGE_RESOURCE_DIRECTORY_ENTRY> entries(count);
        if (!Read(directory + sizeof header, entries.data(), static_cast<DWORD>(count * sizeof entries[0]))) return {};
        return entries;
    }

    // The subdirectory of the entry with this id (any, if none given: the first), as an
    // offset in the file; 0 if there is none.
    unsigned long long Entry(unsigned long long directory, std::optional<WORD> id) const {
        for (const IMAGE_RESOURCE_DIRECTORY_ENTRY& entry : EntriesAt(directory)) {
            const bool byName = (entry.Name & kSubdirectory) != 0;
            if (id && (byName || (entry.Name & 0xFFFF) != *id)) continue;
            if (!(entry.OffsetToData & kSubdirectory)) return 0;
            return root_ + (entry.OffsetToData & ~kSubdirectory);
        }
        return 0;
    }

    std::vector<BYTE> DataOf(unsigned long long typeDirectory, std::optional<WORD> id) const {
        const unsigned long long names = Entry(typeDirectory, id);
        const std::vector<IMAGE_RESOURCE_DIRECTORY_ENTRY> languages = EntriesAt(names);
        if (languages.empty() || (languages.front().OffsetToData & kSubdirectory)) return {};
        IMAGE_RESOURCE_DATA_ENTRY data{};
        if (!Read(root_ + languages.front().OffsetToData, &data, sizeof data) || data.Size == 0 || data.Size > kLargest)
            return {};
        const unsigned long long at = OffsetOf(data.OffsetToData);
        std::vector<BYTE> bytes(data.Size);
        if (at == 0 || !Read(at, bytes.data(), data.Size)) return {};
        return bytes;
    }

    UniqueFileHandle file_;
    unsigned long long length_ = 0;
    std::vector<IMAGE_SECTION_HEADER> sections_;
    unsigned long long root_ = 0;  // the file offset of the resource directory
};

// The image of the module's first icon group chosen for the size; nothing for a module
// without icons.
std::vector<BYTE> FirstGroupImageOf(const std::wstring& file, int size) {
    const ModuleResources resources(file);
    const std::vector<BYTE> group = resources.First(14);  // RT_GROUP_ICON
    const int id = ChosenImage(group.data(), static_cast<DWORD>(group.size()), size);
    if (id <= 0 || id > 0xFFFF) return {};
    return resources.ById(3, static_cast<WORD>(id));  // RT_ICON
}

// An .ico file: its directory made into a group directory (image i as id i + 1), so that
// the system chooses as it does for a module, and then only the chosen image read.
std::vector<BYTE> IconFileImageOf(const std::wstring& path, int size) {
    const UniqueFileHandle file = OpenToRead(path);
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
    return image;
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

UniqueBitmap SmallIconBitmapOf(const std::wstring& file, int size) {
    if (size <= 0) return {};
    const ThreadErrorMode quiet(SEM_FAILCRITICALERRORS);
    // Read from the file where that is the icon: the shell's first lookup in a process
    // builds the system image list, which costs more than all the rest of the menu.
    std::vector<BYTE> image;
    switch (HomeOf(file)) {
    case IconHome::Module:
        image = FirstGroupImageOf(file, size);
        break;  // none: a program without icons, whose icon is the shell's generic one
    case IconHome::IconFile:
        image = IconFileImageOf(file, size);
        break;
    case IconHome::Shell:
        break;
    }
    if (!image.empty()) {
        // An image of the very size is copied as it is: making an icon of it and drawing
        // that cost more than all the file's reads.
        if (UniqueBitmap bitmap = PremultipliedBitmapOfImage(image.data(), image.size(), size)) return bitmap;
        if (const UniqueIcon icon = IconFromImage(image.data(), static_cast<DWORD>(image.size()), size))
            return PremultipliedBitmapOf(icon.get(), size);
    }
    const UniqueIcon icon = ShellSmallIconOf(file);
    return icon ? PremultipliedBitmapOf(icon.get(), size) : UniqueBitmap{};
}

}  // namespace platform
