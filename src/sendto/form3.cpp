#include "sendto/form3.h"

#include "platform/hidden_owner_window.h"
#include "platform/modeless_windows.h"
#include "platform/window_lifetime.h"
#include "platform/window_text.h"
#include "sendto/form3_layout.h"
#include "sendto/send_to_texts.h"

namespace sendto {

namespace {

// Fixed dialog border, title bar with the close box only.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

Form3::~Form3() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

void Form3::Show(HINSTANCE instance) {
    if (!hwnd_) {
        // Made once and kept: it is hidden, does not count for the process's life, and
        // taking it down while the editor closes would destroy a window mid-destruction.
        if (!owner_) owner_ = platform::CreateHiddenOwnerWindow(instance);
        if (!platform::CreateEmptyDialog(instance, owner_.get(), kStyle, kForm3Caption,
                                         &Form3::StaticDialogProc, reinterpret_cast<LPARAM>(this)))
            return;
    }
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
}

INT_PTR Form3::HandleMessage(UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        platform::TopLevelWindowCreated();
        OnLoad();
        return TRUE;  // the focus goes to the first control in tab order, File1

    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
        return TRUE;

    case WM_CLOSE:  // the close box unloads the window; Escape (IDCANCEL) does not
        ::DestroyWindow(hwnd_);
        return TRUE;

    case WM_DESTROY:
        platform::RemoveModelessWindow(hwnd_);
        return TRUE;

    case WM_NCDESTROY:
        platform::TopLevelWindowDestroyed();
        return FALSE;

    default:
        return FALSE;
    }
}

void Form3::OnLoad() {
    ++loads_;
    const platform::ScreenDpi dpi = platform::GetScreenDpi();
    platform::PlaceWindowClient(hwnd_, kForm3Window, dpi);
    platform::CreateControls(hwnd_, kForm3Controls, dpi);
    platform::AddModelessWindow(hwnd_);
    logic_.Load(Self());
    FillFileList();
}

void Form3::OnCommand(int id) {
    switch (id) {
    case IDC_FORM3_COMMAND1: OnCommand1(); break;
    case IDC_FORM3_COMMAND2: OnAdd(IDC_FORM3_TEXT1); break;
    case IDC_FORM3_COMMAND3: OnAdd(IDC_FORM3_TEXT2); break;
    case IDC_FORM3_COMMAND4: OnCommand4(); break;
    case IDC_FORM3_COMMAND5: OnCommand5(); break;
    default: break;  // IDOK and IDCANCEL from Enter and Escape: no button is default or cancel
    }
}

void Form3::OnCommand1() {
    const unsigned load = loads_;
    const auto file = logic_.OnCommand1(Self());
    if (file && StillLoaded(load)) ::SetDlgItemTextW(hwnd_, IDC_FORM3_TEXT1, file->c_str());
}

void Form3::OnAdd(int textBoxId) {
    const unsigned load = loads_;
    const std::wstring target = platform::WindowText(::GetDlgItem(hwnd_, textBoxId));
    const bool refreshed = textBoxId == IDC_FORM3_TEXT1 ? logic_.OnCommand2(Self(), target)
                                                        : logic_.OnCommand3(Self(), target);
    if (refreshed && StillLoaded(load)) FillFileList();
}

void Form3::OnCommand4() {
    const unsigned load = loads_;
    // Owned by the main window, not by this one, so this window stays usable meanwhile;
    // after a quit there is no main window and the picker has no owner.
    const HWND main = mainWindow_ ? mainWindow_() : nullptr;
    const auto folder =
        logic_.OnCommand4(Self(), platform::ToWindowRef(main));
    if (folder && StillLoaded(load)) ::SetDlgItemTextW(hwnd_, IDC_FORM3_TEXT2, folder->c_str());
}

void Form3::OnCommand5() {
    const unsigned load = loads_;
    const HWND list = ::GetDlgItem(hwnd_, IDC_FORM3_FILE1);
    std::wstring selected;
    const LRESULT index = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (index != LB_ERR) {
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length > 0) {
            selected.resize(static_cast<std::size_t>(length) + 1);
            const LRESULT copied = ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                                                  reinterpret_cast<LPARAM>(selected.data()));
            selected.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        }
    }
    if (logic_.OnCommand5(Self(), selected) && StillLoaded(load)) FillFileList();
}

void Form3::FillFileList() {
    const HWND list = ::GetDlgItem(hwnd_, IDC_FORM3_FILE1);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& name : logic_.Entries())
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

}  // namespace sendto
