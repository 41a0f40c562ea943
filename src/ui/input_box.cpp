#include "ui/input_box.h"

#include <array>

#include "core/additions.h"
#include "platform/dpi_functions.h"
#include "platform/window_text.h"
#include "ui/dialog_font.h"
#include "ui/dialog_template.h"
#include "ui/ui_texts.h"
#include "ui/unexpected_error.h"
#include "ui/window_layout.h"

namespace ui {

namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;

// In dialog units, so the box scales with its font: the template is made from this, and
// the box is laid out again from it when its DPI changes.
struct BoxControl {
    DialogControlClass cls;
    DWORD style;
    short x, y, cx, cy;
    WORD id;
};
constexpr short kBoxWidth = 252, kBoxHeight = 84;
constexpr std::array<BoxControl, 4> kBoxControls{{
    {DialogControlClass::Static, SS_LEFT | SS_NOPREFIX, 7, 7, 186, 48, kPromptId},
    {DialogControlClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, 198, 7, 47, 14, IDOK},
    {DialogControlClass::Button, BS_PUSHBUTTON | WS_TABSTOP, 198, 25, 47, 14, IDCANCEL},
    {DialogControlClass::Edit, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 62, 238, 13, kEditId},
}};

struct InputBoxState {
    std::wstring text;
    platform::UniqueFont font;  // the controls' once the DPI has changed; before that, the dialog's
};

InputBoxState& StateOf(HWND dialog) {
    return *reinterpret_cast<InputBoxState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
}

// Dialog units to pixels as the dialog manager converts them, for a font's base units.
int Horizontal(int units, const DialogBaseUnits& base) { return ::MulDiv(units, base.x, 4); }
int Vertical(int units, const DialogBaseUnits& base) { return ::MulDiv(units, base.y, 8); }

void OnDpiChanged(HWND dialog, int dpi, const RECT& suggested) {
    platform::UniqueFont font = MakeDialogFont(dpi);
    const DialogBaseUnits base = font ? BaseUnitsOf(font.get()) : DialogBaseUnits{};
    if (base.x == 0 || base.y == 0) return;  // the old layout stays, still usable
    PlaceWindowAt(dialog, suggested, {Horizontal(kBoxWidth, base), Vertical(kBoxHeight, base)});
    for (const BoxControl& c : kBoxControls) {
        const HWND control = ::GetDlgItem(dialog, c.id);
        // Place and size each converted, as the dialog manager does.
        ::SetWindowPos(control, nullptr, Horizontal(c.x, base), Vertical(c.y, base), Horizontal(c.cx, base),
                       Vertical(c.cy, base), SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    StateOf(dialog).font = std::move(font);  // no control uses the old one any more
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    try {
        switch (msg) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            if (core::kPerMonitorDpi) platform::LeaveDpiChangesToTheDialog(dialog);
            ::SendDlgItemMessageW(dialog, kEditId, EM_LIMITTEXT, kInputBoxMaxChars, 0);
            ::SetFocus(::GetDlgItem(dialog, kEditId));
            return FALSE;  // the focus is set: the dialog manager must not move it
        case WM_DPICHANGED:
            if (!core::kPerMonitorDpi) break;
            OnDpiChanged(dialog, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
            case IDOK: {
                StateOf(dialog).text = platform::WindowText(::GetDlgItem(dialog, kEditId));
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

std::wstring_view TextOf(const BoxControl& control, std::wstring_view prompt) {
    switch (control.id) {
    case kPromptId: return prompt;
    case IDOK: return kInputBoxOk;
    case IDCANCEL: return kInputBoxCancel;
    }
    return {};
}

}  // namespace

std::wstring ShowInputBox(HWND owner, std::wstring_view prompt, std::wstring_view title) {
    DialogTemplate box(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0,
                       kBoxWidth, kBoxHeight, title, kDialogFontName, kDialogFontPoints);
    for (const BoxControl& c : kBoxControls)
        box.AddControl(c.cls, c.style, 0, c.x, c.y, c.cx, c.cy, c.id, TextOf(c, prompt));

    InputBoxState state;
    const INT_PTR answer =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), box.get(), owner, &InputBoxProc,
                                  reinterpret_cast<LPARAM>(&state));
    // A box that could not be made is answered like Cancel: the caller's data stays.
    return answer == IDOK ? state.text : std::wstring{};
}

}  // namespace ui
