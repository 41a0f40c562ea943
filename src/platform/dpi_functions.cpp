#include "platform/dpi_functions.h"

#include "platform/window_layout.h"

namespace platform {

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int mask, int values);

// DIALOG_DPI_CHANGE_BEHAVIORS: none of the dialog manager's own DPI handling.
constexpr int kDialogDpiDisableAll = 0x0001;

struct DpiFunctions {
    GetDpiForWindowFn getDpiForWindow = nullptr;
    SetDialogDpiChangeBehaviorFn setDialogDpiChangeBehavior = nullptr;
};

template <typename Fn>
Fn Lookup(HMODULE user32, const char* name) {
    // A function pointer from FARPROC: the documented way to reach an export.
    return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(user32, name)))
                  : nullptr;
}

const DpiFunctions& Functions() {
    // user32 is linked in, so it stays loaded for the life of the process.
    static const DpiFunctions functions = [] {
        const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
        DpiFunctions f;
        f.getDpiForWindow = Lookup<GetDpiForWindowFn>(user32, "GetDpiForWindow");
        f.setDialogDpiChangeBehavior =
            Lookup<SetDialogDpiChangeBehaviorFn>(user32, "SetDialogDpiChangeBehavior");
        return f;
    }();
    return functions;
}

}  // namespace

int WindowDpi(HWND window) {
    if (const auto getDpi = Functions().getDpiForWindow)
        if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
    return GetScreenDpi().y;
}

void LeaveDpiChangesToTheDialog(HWND dialog) {
    if (const auto setBehavior = Functions().setDialogDpiChangeBehavior)
        setBehavior(dialog, kDialogDpiDisableAll, kDialogDpiDisableAll);
}

}  // namespace platform
