#include "sendto/win32/shell_folders.h"

#include <shobjidl.h>

#include <cwchar>
#include <string>

#include "platform/com_ptr.h"
#include "platform/com_runtime.h"
#include "platform/file_paths.h"
#include "platform/system_error_text.h"
#include "platform/temporary_file.h"
#include "platform/unique_handle.h"
#include "platform/unique_pidl.h"
#include "sendto/send_to_listing.h"
#include "sendto/send_to_texts.h"
#include "sendto/win32/win32_send_to_shell.h"

namespace sendto {

using platform::ComPtr;
using platform::UniquePidl;

namespace {

// Whether the path, parsed again, names the item itself.
bool LeadsBackTo(const std::wstring& path, PCIDLIST_ABSOLUTE item) {
    const UniquePidl parsed(::ILCreateFromPathW(path.c_str()));
    return parsed && ::ILIsEqual(parsed.get(), item);
}

// Whether the shortcut object holds the target whole. It may complete or tidy a path,
// but one it cannot hold (Wine's, past MAX_PATH) comes back empty or cut short.
bool KeepsTarget(IShellLinkW& link, const std::wstring& target) {
    std::wstring held(platform::kLongestPathChars, L'\0');
    if (FAILED(link.GetPath(held.data(), static_cast<int>(held.size()), nullptr, SLGP_RAWPATH))) return false;
    return std::wcslen(held.c_str()) >= target.size();
}

// The shortcut file's bytes, as its own Save would write them. Not IPersistFile::Save:
// that makes the file anew, which Windows refuses over our hidden one.
bool ShortcutBytes(IShellLinkW& link, std::string& bytes) {
    ComPtr<IPersistStream> persist;
    if (FAILED(link.QueryInterface(IID_IPersistStream, persist.put_void()))) return false;
    ComPtr<IStream> stream;
    if (FAILED(platform::CreateMemoryStream(stream.put())) || FAILED(persist->Save(stream.get(), TRUE)))
        return false;
    STATSTG stat{};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.QuadPart > 0x1000000) return false;
    const LARGE_INTEGER start{};
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return false;
    bytes.resize(static_cast<std::size_t>(stat.cbSize.QuadPart));
    ULONG read = 0;
    if (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
        return false;
    return true;
}

// Writes the bytes into the empty file at path, which is there already.
bool WriteInto(const std::wstring& path, const std::string& bytes) {
    const platform::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

}  // namespace

std::optional<std::wstring> WholePathOf(PCIDLIST_ABSOLUTE item) {
    if (!item) return std::nullopt;
    std::wstring path(platform::kLongestPathChars, L'\0');
    if (!::SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT))
        return std::nullopt;
    path.resize(std::wcslen(path.c_str()));
    if (path.empty()) return std::nullopt;
    // Some shells (Wine's) cut a longer path to MAX_PATH - 1 characters and still report
    // success; a path of that length is kept only when it leads back to the item.
    if (path.size() >= MAX_PATH - 1 && !LeadsBackTo(path, item)) return std::nullopt;
    return path;
}

std::wstring SpecialFolderPath(HWND owner, int csidl) {
    UniquePidl pidl;  // owned whatever the result, should the shell set it anyway
    const HRESULT found = ::SHGetSpecialFolderLocation(owner, csidl, pidl.put());
    if (FAILED(found)) return {};
    return WholePathOf(pidl.get()).value_or(std::wstring());
}

FolderChoice BrowseForFolder(HWND owner) {
    // The picker needs a COM apartment on this thread; without one it cannot show.
    if (!platform::EnsureComApartment()) return {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pidlRoot = nullptr;  // the tree starts at the desktop
    info.lpszTitle = kFolderPickerTitle.data();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    const UniquePidl pidl(::SHBrowseForFolderW(&info));
    if (!pidl) return {};  // the user cancelled
    auto path = WholePathOf(pidl.get());
    if (!path) return {FolderChoice::Outcome::PathUnavailable, {}};
    return {FolderChoice::Outcome::Chosen, std::move(*path)};
}

ShortcutWrite Win32SendToShell::WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                                              const std::wstring& target, const std::wstring& arguments,
                                              const std::wstring& workingFolder) {
    ComPtr<IShellLinkW> link;
    if (FAILED(platform::CreateInProcessInstance(CLSID_ShellLink, IID_IShellLinkW, link.put_void()))) return {};
    if (FAILED(link->SetPath(target.c_str())) || FAILED(link->SetArguments(arguments.c_str())) ||
        FAILED(link->SetWorkingDirectory(workingFolder.c_str())))
        return {};
    // A shortcut object may hold a long target only shortened, or not at all.
    if (!KeepsTarget(*link.get(), target)) return {};

    std::string bytes;
    if (!ShortcutBytes(*link.get(), bytes)) return {};
    const std::wstring path = ShortcutPathFor(folder, linkName);
    // What the new shortcut takes over from the one it replaces, as Data.dat does; the
    // rename would replace a read-only entry under Wine, which the user protected.
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    if (const DWORD old = ::GetFileAttributesW(path.c_str()); old != INVALID_FILE_ATTRIBUTES) {
        if ((old & FILE_ATTRIBUTE_READONLY) && !(old & FILE_ATTRIBUTE_DIRECTORY))
            return {false, std::wstring(kReadOnlyShortcut)};
        attributes |= old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    }
    // Saved under a name of our own first, then renamed over the entry: saving to the
    // entry itself would write through a link planted there into a file elsewhere. Hidden
    // while it is ours, so that one left by a process ended meanwhile stays out of sight
    // until the next opening of the editor removes it.
    platform::TemporaryFile temporary(folder, L"lnk", FILE_ATTRIBUTE_HIDDEN);
    if (!temporary) return {false, platform::SystemErrorText(::GetLastError())};
    if (!WriteInto(temporary.path(), bytes)) return {false, platform::SystemErrorText(::GetLastError())};
    if (!temporary.MoveTo(path, MOVEFILE_REPLACE_EXISTING)) return {false, platform::SystemErrorText(::GetLastError())};
    // Shown only once in place: a process ended just before leaves the new shortcut
    // hidden (the editor still lists it), never a temporary file in sight.
    (void)::SetFileAttributesW(path.c_str(), attributes);
    return {true, {}};
}

}  // namespace sendto
