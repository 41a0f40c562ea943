#include "platform/shortcut_target.h"

#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>

#include "platform/com_ptr.h"
#include "platform/com_runtime.h"
#include "platform/file_paths.h"

namespace platform {

namespace {

constexpr wchar_t kShortcutSuffix[] = L".lnk";
constexpr int kShortcutSuffixChars = 4;

}  // namespace

bool IsShortcutName(const std::wstring& path) {
    if (path.size() < kShortcutSuffixChars) return false;
    const wchar_t* tail = path.c_str() + path.size() - kShortcutSuffixChars;
    return ::CompareStringOrdinal(tail, kShortcutSuffixChars, kShortcutSuffix, kShortcutSuffixChars,
                                  TRUE) == CSTR_EQUAL;
}

std::optional<std::wstring> ShortcutTarget(const std::wstring& shortcut) {
    ComPtr<IShellLinkW> link;
    if (FAILED(CreateInProcessInstance(CLSID_ShellLink, IID_IShellLinkW, link.put_void())))
        return std::nullopt;
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) return std::nullopt;
    if (FAILED(file->Load(shortcut.c_str(), STGM_READ))) return std::nullopt;

    // No box about a missing target, no search for where it went, and the shortcut file
    // stays as it is; a target that is gone fails here.
    const DWORD flags = SLR_NO_UI | SLR_NOSEARCH | SLR_NOTRACK | SLR_NOUPDATE;
    if (link->Resolve(nullptr, flags) != S_OK) return std::nullopt;

    std::wstring target(kLongestPathChars, L'\0');
    if (FAILED(link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, 0))) return std::nullopt;
    target.resize(std::wcslen(target.c_str()));
    if (target.empty()) return std::nullopt;  // a shortcut to something that is no file
    // Resolve need not find it gone when it does not search.
    if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return target;
}

}  // namespace platform
