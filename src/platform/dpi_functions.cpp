#include "platform/dpi_functions.h"

#include "platform/library_export.h"

namespace platform {

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int mask, int values);

// DIALOG_DPI_CHANGE_BEHAVIORS: none of the dialog manager's own DPI handling.
constexpr int kDialogDpiDisableAll = 0x0001;

struct DpiFunctions {
    GetDpiForWindowFn getDpiForWindow = nullptr;
    GetSystemMetricsForDpiFn getSystemMetricsForDpi = nullptr;
    SetDialogDpiChangeBehaviorFn setDialogDpiChangeBehavior = nullptr;
};

const DpiFunctions& Functions() {
    // user32 is linked in, so it stays loaded for the life of the process.
    static const DpiFunctions functions = [] {
        const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
        DpiFunctions f;
        f.getDpiForWindow = ExportOf<GetDpiForWindowFn>(user32, "GetDpiForWindow");
        f.getSystemMetricsForDpi = ExportOf<GetSystemMetricsForDpiFn>(user32, "GetSystemMetricsForDpi");
        f.setDialogDpiChangeBehavior =
            ExportOf<SetDialogDpiChangeBehaviorFn>(user32, "SetDialogDpiChangeBehavior");
        return f;
    }();
    return functions;
}

}  // namespace

ScreenDpi GetScreenDpi() {
    ScreenDpi dpi;
    if (HDC screen = ::GetDC(nullptr)) {
        dpi.x = ::GetDeviceCaps(screen, LOGPIXELSX);
        dpi.y = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
    }
    return dpi;
}

int WindowDpi(HWND window) {
    if (const auto getDpi = Functions().getDpiForWindow)
        if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
    return GetScreenDpi().y;
}

int SmallIconSizeFor(HWND window) {
    const DpiFunctions& f = Functions();
    if (f.getDpiForWindow && f.getSystemMetricsForDpi)
        if (const UINT dpi = f.getDpiForWindow(window))
            if (const int size = f.getSystemMetricsForDpi(SM_CXSMICON, dpi); size > 0) return size;
    return ::GetSystemMetrics(SM_CXSMICON);
}

void LeaveDpiChangesToTheDialog(HWND dialog) {
    if (const auto setBehavior = Functions().setDialogDpiChangeBehavior)
        setBehavior(dialog, kDialogDpiDisableAll, kDialogDpiDisableAll);
}

}  // namespace platform
