#include "platform/small_icon_size.h"

namespace platform {

namespace {

using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiEntry = int(WINAPI*)(int, UINT);

template <typename Entry>
Entry Lookup(HMODULE library, const char* name) {
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

}  // namespace

int SmallIconSizeFor(HWND window) {
    // Looked up, not imported: Windows 7 has neither, and would refuse to start the exe.
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const auto dpiOf = user32 ? Lookup<GetDpiForWindowEntry>(user32, "GetDpiForWindow") : nullptr;
    const auto metricAt = user32 ? Lookup<GetSystemMetricsForDpiEntry>(user32, "GetSystemMetricsForDpi") : nullptr;
    if (dpiOf && metricAt) {
        const UINT dpi = dpiOf(window);
        if (dpi != 0) {
            const int size = metricAt(SM_CXSMICON, dpi);
            if (size > 0) return size;
        }
    }
    return ::GetSystemMetrics(SM_CXSMICON);
}

}  // namespace platform
