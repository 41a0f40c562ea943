// The shape of a modeless dialog object, like WindowBase for windows: the object comes
// with WM_INITDIALOG and a static procedure forwards every message to HandleMessage.
#pragma once

#include <windows.h>

#include "ui/unexpected_error.h"

namespace ui {

template <typename Derived>
class DialogBase {
public:
    HWND hwnd() const noexcept { return hwnd_; }

protected:
    static INT_PTR CALLBACK StaticDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
        Derived* self = nullptr;
        if (msg == WM_INITDIALOG) {
            self = reinterpret_cast<Derived*>(lParam);
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            self->hwnd_ = dialog;
        } else {
            self = reinterpret_cast<Derived*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        }
        if (!self) return FALSE;

        INT_PTR result = FALSE;
        // No exception may cross into the dialog manager: report it and go on.
        try {
            result = self->HandleMessage(msg, wParam, lParam);
        } catch (...) {
            ReportUnexpectedError(dialog);
        }
        if (msg == WM_NCDESTROY) {
            ::SetWindowLongPtrW(dialog, DWLP_USER, 0);
            self->hwnd_ = nullptr;
        }
        return result;
    }

    HWND hwnd_ = nullptr;
};

}  // namespace ui
