#include "platform/input_box.h"

#include "platform/dialog_font.h"
#include "platform/dialog_template.h"
#include "platform/fatal_error.h"
#include "platform/platform_texts.h"
#include "platform/window_text.h"

namespace platform {

namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;

struct InputBoxState {
    std::wstring text;
};

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    try {
        switch (msg) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            ::SendDlgItemMessageW(dialog, kEditId, EM_LIMITTEXT, kInputBoxMaxChars, 0);
            ::SetFocus(::GetDlgItem(dialog, kEditId));
            return FALSE;  // the focus is set: the dialog manager must not move it
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
            case IDOK: {
                auto* state = reinterpret_cast<InputBoxState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
                state->text = WindowText(::GetDlgItem(dialog, kEditId));
                ::EndDialog(dialog, IDOK);
                return TRUE;
            }
            case IDCANCEL:  // also the close box and Escape
                ::EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            break;
        }
    } catch (...) {
        ReportUnexpectedError(dialog);
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::wstring ShowInputBox(HWND owner, std::wstring_view prompt, std::wstring_view title) {
    // Dialog units, so the box scales with its font and the screen.
    DialogTemplate box(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0,
                       252, 84, title, kDialogFontName, kDialogFontPoints);
    box.AddControl(DialogControlClass::Static, SS_LEFT | SS_NOPREFIX, 0, 7, 7, 186, 48, kPromptId,
                   prompt);
    box.AddControl(DialogControlClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 198, 7, 47, 14,
                   IDOK, kInputBoxOk);
    box.AddControl(DialogControlClass::Button, BS_PUSHBUTTON | WS_TABSTOP, 0, 198, 25, 47, 14,
                   IDCANCEL, kInputBoxCancel);
    box.AddControl(DialogControlClass::Edit, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0,
                   7, 62, 238, 13, kEditId, L"");

    InputBoxState state;
    const INT_PTR answer =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), box.get(), owner, &InputBoxProc,
                                  reinterpret_cast<LPARAM>(&state));
    // A box that could not be made is answered like Cancel: the caller's data stays.
    return answer == IDOK ? state.text : std::wstring{};
}

}  // namespace platform
