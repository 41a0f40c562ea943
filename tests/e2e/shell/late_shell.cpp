// A taskbar that is not ready yet, for the icon tests: a hidden window of the taskbar's
// class in front of the real one, so the shell calls of every program reach it first.
//   late_shell refuse     every request fails, as before the taskbar exists
//   late_shell slow-add   requests go on to the real taskbar, but an add answers "failed"
//                         as when the shell gave up waiting and added the icon all the same
// It ends when its window is closed (WM_CLOSE).
#include <windows.h>

#include <cwchar>

namespace {

HWND g_realTaskbar = nullptr;
bool g_forward = false;

LRESULT CALLBACK TaskbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COPYDATA: {
        if (!g_forward) return FALSE;
        // Wine's shell sends the request's NIM_ message number in dwData.
        const auto* request = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        DWORD_PTR answer = FALSE;
        ::SendMessageTimeoutW(g_realTaskbar, WM_COPYDATA, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &answer);
        return request->dwData == 0 /* NIM_ADD */ ? FALSE : static_cast<LRESULT>(answer);
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    g_forward = std::wcscmp(arguments, L"slow-add") == 0;
    g_realTaskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    if (g_forward && !g_realTaskbar) return 2;

    WNDCLASSW wc{};
    wc.lpfnWndProc = &TaskbarProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"Shell_TrayWnd";
    if (!::RegisterClassW(&wc)) return 1;
    // Made after the real taskbar and topmost, so a search by class finds this one first.
    if (!::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0,
                           nullptr, nullptr, instance, nullptr))
        return 1;
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    return 0;
}
