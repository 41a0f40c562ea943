#include "sendto/shell_folders.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "platform/com_runtime.h"
#include "sendto/com_ptr.h"
#include "sendto/send_to_listing.h"
#include "sendto/unique_pidl.h"

namespace sendto {

namespace {

std::wstring PathOf(const UniquePidl& pidl) {
    // The shell writes at most MAX_PATH characters with the NUL; the path alone is kept.
    wchar_t buffer[MAX_PATH] = {};
    if (!pidl || !::SHGetPathFromIDListW(pidl.get(), buffer)) return {};
    return buffer;
}

}  // namespace

std::wstring SpecialFolderPath(HWND owner, int csidl) {
    LPITEMIDLIST raw = nullptr;
    const HRESULT found = ::SHGetSpecialFolderLocation(owner, csidl, &raw);
    const UniquePidl pidl(raw);  // owned whatever the result, should the shell set it anyway
    if (FAILED(found)) return {};
    return PathOf(pidl);
}

std::wstring BrowseForFolder(HWND owner) {
    // The picker needs a COM apartment on this thread; without one it cannot show.
    if (!platform::EnsureComApartment()) return {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pidlRoot = nullptr;  // the tree starts at the desktop
    info.lpszTitle = L"フォルダの選択";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    const UniquePidl pidl(::SHBrowseForFolderW(&info));
    return PathOf(pidl);  // no item list: the user cancelled
}

bool WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                   const std::wstring& target, const std::wstring& arguments) {
    ComPtr<IShellLinkW> link;
    if (FAILED(platform::CreateInProcessInstance(CLSID_ShellLink, IID_IShellLinkW, link.put_void())))
        return false;
    if (FAILED(link->SetPath(target.c_str())) || FAILED(link->SetArguments(arguments.c_str())))
        return false;

    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) return false;
    const std::wstring path = ShortcutPathFor(folder, linkName);
    return SUCCEEDED(file->Save(path.c_str(), TRUE));
}

}  // namespace sendto
