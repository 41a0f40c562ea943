#include "send_to_editor_driver.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "support/files.h"
#include "support/process_windows.h"

namespace e2e {

std::wstring SendToFolder() {
    wchar_t path[MAX_PATH] = {};
    LPITEMIDLIST pidl = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_SENDTO, &pidl))) return {};
    const BOOL ok = ::SHGetPathFromIDListW(pidl, path);
    ::CoTaskMemFree(pidl);
    return ok ? path : L"";
}

bool MakeFile(const std::wstring& folder, const std::wstring& name) {
    // Header size 0x4C, the shell link class id, and the rest of the header zero.
    unsigned char header[0x4C] = {0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    return WriteBytes(folder + L"\\" + name, std::string_view(reinterpret_cast<const char*>(header), sizeof header));
}

void EmptyFolder(const std::wstring& folder) {
    for (const std::wstring& name : FolderNames(folder))
        (void)::DeleteFileW((folder + L"\\" + name).c_str());  // a folder among them stays
}

namespace {

// One text of a shortcut file, through the system's shortcut object once loaded.
template <typename Read>
std::wstring ReadFromShortcut(const std::wstring& file, Read read) {
    const bool com = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    std::wstring text;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link)))) {
        IPersistFile* persist = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            wchar_t buffer[MAX_PATH] = {};
            if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ)) && SUCCEEDED(read(*link, buffer))) text = buffer;
            persist->Release();
        }
        link->Release();
    }
    if (com) ::CoUninitialize();
    return text;
}

}  // namespace

std::wstring ShortcutTarget(const std::wstring& file) {
    return ReadFromShortcut(file, [](IShellLinkW& link, wchar_t (&buffer)[MAX_PATH]) {
        return link.GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH);
    });
}

std::wstring ShortcutWorkingFolder(const std::wstring& file) {
    return ReadFromShortcut(file, [](IShellLinkW& link, wchar_t (&buffer)[MAX_PATH]) {
        return link.GetWorkingDirectory(buffer, MAX_PATH);
    });
}

HWND OpenSendToEditor(Pokomaru& app) {
    if (!app.OpenMenuWith(WM_LBUTTONDOWN)) return nullptr;
    if (!app.Choose({L"「送る」メニューの編集"})) return nullptr;
    const HWND form3 = WaitForDialogTitled(app.pid(), kForm3Caption);
    EXPECT_TRUE(form3) << "the Send To editor did not open";
    return form3;
}

std::vector<std::wstring> ListedNames(HWND form3) {
    std::vector<std::wstring> names;
    const HWND list = ::GetDlgItem(form3, IDC_FORM3_FILE1);
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[MAX_PATH + 1] = {};
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0 || length > MAX_PATH) continue;
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        names.emplace_back(text);
    }
    return names;
}

bool SelectListed(HWND form3, const std::wstring& name) {
    const HWND list = ::GetDlgItem(form3, IDC_FORM3_FILE1);
    const auto names = ListedNames(form3);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return ::SendMessageW(list, LB_SETCURSEL, i, 0) == static_cast<LRESULT>(i);
    return false;
}

HWND WaitForFolderPicker(DWORD pid, HWND except, milliseconds timeout) {
    return WaitForWindowWhere(
        pid,
        [&](const WindowFacts& w) {
            if (!w.visible || w.className != L"#32770" || w.hwnd == except) return false;
            for (HWND child = ::GetWindow(w.hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
                if (ClassNameOf(child) == L"Static" && TextOf(child) == L"フォルダの選択") return true;
            return false;
        },
        timeout);
}

bool AnswerInputBox(HWND box, const std::wstring& answer, bool cancel) {
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (ClassNameOf(child) == L"Edit")
            ::SendMessageW(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.c_str()));
    const HWND button = ::GetDlgItem(box, cancel ? IDCANCEL : IDOK);
    return button && ::PostMessageW(button, BM_CLICK, 0, 0);
}

}  // namespace e2e
