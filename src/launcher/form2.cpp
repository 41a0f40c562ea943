#include "launcher/form2.h"

#include "form1_ids.h"
#include "form2_ids.h"
#include "launcher/form2_layout.h"
#include "launcher/launcher_file_writer.h"
#include "launcher/launcher_texts.h"
#include "platform/fatal_error.h"
#include "platform/hidden_owner_window.h"
#include "platform/input_box.h"
#include "platform/modeless_windows.h"
#include "platform/window_layout.h"
#include "platform/window_lifetime.h"
#include "platform/window_ref_cast.h"
#include "platform/window_text.h"

namespace launcher {

namespace {

// A name typed or pasted into a box, or into the input box, always fits its line in
// Data.dat; a longer text set from outside is refused by the save, naming its row.
static_assert(platform::kInputBoxMaxChars <= kMaxTextChars);

// A fixed dialog border and a close box only; shown once it is complete.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

HWND Control(HWND window, int id) { return ::GetDlgItem(window, id); }

// The row of a control array's element, when id is one of that array's.
std::optional<std::int16_t> RowIn(int id, int first) {
    if (id < first || id >= first + static_cast<int>(kSlotCount)) return std::nullopt;
    return static_cast<std::int16_t>(id - first);
}

bool IsPushButton(HWND window) {
    const LRESULT code = ::SendMessageW(window, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

Form2::~Form2() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

void Form2::Show(HINSTANCE instance) {
    if (!hwnd_) {
        if (!owner_) owner_ = platform::CreateHiddenOwnerWindow(instance);
        editor_.reset();  // the last opening's state goes with its window
        // WM_INITDIALOG lays the window out and loads it before this returns.
        (void)platform::CreateEmptyDialog(instance, owner_.get(), kStyle, kEditorCaption,
                                          &Form2::StaticDialogProc, reinterpret_cast<LPARAM>(this));
        if (!hwnd_) {  // not made, or its layout failed and it is gone again
            platform::ReportUnexpectedError(nullptr);
            return;
        }
    }
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    // The menu click gave this process the foreground, so the window may take it.
    ::SetForegroundWindow(hwnd_);
}

std::wstring Form2::Name(std::size_t slot) const {
    return platform::WindowText(Control(hwnd_, IDC_FORM2_RTEXT_0 + static_cast<int>(slot)));
}

void Form2::SetName(std::size_t slot, std::wstring_view name) {
    const std::wstring text(name);
    ::SetWindowTextW(Control(hwnd_, IDC_FORM2_RTEXT_0 + static_cast<int>(slot)), text.c_str());
}

void Form2::Unload() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

INT_PTR Form2::HandleMessage(UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        if (!OnInitDialog()) ::DestroyWindow(hwnd_);  // Show reports it
        return FALSE;  // the focus is set already

    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;

    case WM_CLOSE:  // the close box: as キャンセル, not the dialog's IDCANCEL
        if (editor_) editor_->OnCommand1();
        else ::DestroyWindow(hwnd_);
        return TRUE;

    case WM_NCDESTROY:
        OnDestroyed();
        return FALSE;
    }
    return FALSE;
}

bool Form2::OnInitDialog() {
    platform::TopLevelWindowCreated();  // the process now lives until this window goes too
    platform::AddModelessWindow(hwnd_);

    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    // The program's icon; shared icons stay with the system, nothing to free.
    const HICON big = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON));
    const auto small = ::LoadImageW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON), IMAGE_ICON,
                                    ::GetSystemMetrics(SM_CXSMICON),
                                    ::GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    ::SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    ::SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));

    const platform::ScreenDpi dpi = platform::GetScreenDpi();
    platform::PlaceWindowClient(hwnd_, kForm2Window, dpi);
    if (!platform::CreateControls(hwnd_, kForm2Controls, dpi)) return false;
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i)
        ::SendDlgItemMessageW(hwnd_, IDC_FORM2_RTEXT_0 + i, EM_LIMITTEXT, kMaxTextChars, 0);

    editor_.emplace(prompts_, system_, storage_, *this, platform::ToWindowRef(hwnd_));
    editor_->Load();

    // Through the dialog manager, so OK is also the button that Enter presses.
    ::SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(hwnd_, IDC_FORM2_COMMAND3)),
                   TRUE);
    return true;
}

void Form2::OnCommand(int id, int code) {
    if (id == IDOK) {
        // Enter with no default button: it presses the focused button, if any.
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd_, focus) && IsPushButton(focus))
            ::SendMessageW(focus, BM_CLICK, 0, 0);
        return;
    }
    if (code != BN_CLICKED || !editor_) return;  // Escape (IDCANCEL) does nothing either
    if (id == IDC_FORM2_COMMAND3) editor_->OnCommand3();
    else if (id == IDC_FORM2_COMMAND1) editor_->OnCommand1();
    else if (const auto row = RowIn(id, IDC_FORM2_EDITADD_0)) editor_->OnEditAdd(*row);
    else if (const auto row = RowIn(id, IDC_FORM2_RUNADD_0)) editor_->OnRunAdd(*row);
    else if (const auto row = RowIn(id, IDC_FORM2_ADDFORMAT_0)) editor_->OnAddFormat(*row);
}

void Form2::OnDestroyed() {
    platform::RemoveModelessWindow(hwnd_);
    // The editor's state stays until the next opening: a handler may still be on the
    // stack, having called Unload.
    platform::TopLevelWindowDestroyed();
}

}  // namespace launcher
