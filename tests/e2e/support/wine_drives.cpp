#include "support/wine_drives.h"

#include <windows.h>

#include <winioctl.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/unique_handle.h"

namespace e2e {

namespace {

// Wine 8's mountmgr.h, the part behind WINE_MOUNTMGR_EXTENSIONS.
constexpr DWORD kDefineUnixDrive = CTL_CODE(0x6d /* 'm' */, 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
struct UnixDrive {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset;  // a Unix path in the bytes after the record; 0 removes the drive
    USHORT deviceOffset;
    USHORT labelOffset;
};

// The Unix path Wine keeps a prefix path at (wine_get_unix_file_name, a Wine export).
std::string UnixPathOf(const std::wstring& path) {
    using Entry = char*(__cdecl*)(const wchar_t*);
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    const auto unixName = kernel ? reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(
                                       ::GetProcAddress(kernel, "wine_get_unix_file_name")))
                                 : nullptr;
    char* name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name) return {};
    std::string unix(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return unix;
}

bool Define(wchar_t letter, const std::string& mountPoint, unsigned type) {
    const platform::UniqueFileHandle manager(::CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                                           0, nullptr));
    if (!manager) return false;
    std::vector<std::uint8_t> input(sizeof(UnixDrive) + mountPoint.size() + 1, 0);
    UnixDrive drive{};
    drive.size = static_cast<ULONG>(input.size());
    drive.type = type;
    drive.letter = letter;
    drive.mountPointOffset = mountPoint.empty() ? 0 : static_cast<USHORT>(sizeof(UnixDrive));
    std::memcpy(input.data(), &drive, sizeof drive);
    std::memcpy(input.data() + sizeof drive, mountPoint.c_str(), mountPoint.size());
    DWORD returned = 0;
    return ::DeviceIoControl(manager.get(), kDefineUnixDrive, input.data(), static_cast<DWORD>(input.size()), nullptr,
                             0, &returned, nullptr) != FALSE;
}

}  // namespace

MappedDrive::MappedDrive(wchar_t letter, const std::wstring& folder, unsigned driveType) : letter_(letter) {
    const std::string unix = UnixPathOf(folder);
    ok_ = !unix.empty() && Define(letter, unix, driveType);
}

MappedDrive::~MappedDrive() {
    if (ok_) Define(letter_, {}, 0);
}

}  // namespace e2e
