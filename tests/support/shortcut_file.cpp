#include "support/shortcut_file.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/com_ptr.h"

namespace e2e {

bool MakeShortcut(const std::wstring& path, const std::wstring& target) {
    // Left again only if entered here; a caller's own apartment stays.
    const bool entered = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    bool saved = false;
    {
        platform::ComPtr<IShellLinkW> link;
        platform::ComPtr<IPersistFile> file;
        saved = SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                             link.put_void())) &&
                SUCCEEDED(link->SetPath(target.c_str())) &&
                SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.put_void())) &&
                SUCCEEDED(file->Save(path.c_str(), TRUE));
    }
    if (entered) ::CoUninitialize();
    return saved;
}

}  // namespace e2e
