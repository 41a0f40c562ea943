#include "platform/dpi_functions.h"

#include "core/small_icon_size.h"
#include "platform/library_export.h"
#include "platform/system_folder.h"

namespace platform {

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int mask, int values);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int type, UINT* x, UINT* y);

// MONITOR_DPI_TYPE: the DPI the user chose for the monitor, the one its windows are drawn at.
constexpr int kEffectiveDpi = 0;

// DIALOG_DPI_CHANGE_BEHAVIORS: none of the dialog manager's own DPI handling.
constexpr int kDialogDpiDisableAll = 0x0001;

struct DpiFunctions {
    GetDpiForWindowFn getDpiForWindow = nullptr;
    GetSystemMetricsForDpiFn getSystemMetricsForDpi = nullptr;
    SetDialogDpiChangeBehaviorFn setDialogDpiChangeBehavior = nullptr;
    GetDpiForMonitorFn getDpiForMonitor = nullptr;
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
        // shcore is loaded once and kept: its function is asked at every menu opening.
        f.getDpiForMonitor = ExportOf<GetDpiForMonitorFn>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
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

int SmallIconSizeAt(POINT point) {
    const DpiFunctions& f = Functions();
    core::SmallIconMetrics metrics;
    metrics.systemSize = ::GetSystemMetrics(SM_CXSMICON);
    metrics.systemDpi = GetScreenDpi().x;
    UINT dpiX = 0, dpiY = 0;
    if (f.getDpiForMonitor &&
        SUCCEEDED(f.getDpiForMonitor(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), kEffectiveDpi,
                                     &dpiX, &dpiY)))
        metrics.monitorDpi = static_cast<int>(dpiX);
    if (metrics.monitorDpi && f.getSystemMetricsForDpi)
        metrics.sizeAtMonitorDpi = f.getSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(*metrics.monitorDpi));
    return core::SmallIconSize(metrics);
}

void LeaveDpiChangesToTheDialog(HWND dialog) {
    if (const auto setBehavior = Functions().setDialogDpiChangeBehavior)
        setBehavior(dialog, kDialogDpiDisableAll, kDialogDpiDisableAll);
}

}  // namespace platform
