// The least a tray program can be: a hidden top-level window, one icon registered with
// the shell's oldest record, and a popup menu of one item on a right press. The benchmark
// measures the real program against this.
#include <windows.h>

#include <shellapi.h>

#include "platform/unique_handle.h"

namespace {

constexpr UINT kIconId = 1;
constexpr UINT kCallbackMessage = WM_MOUSEMOVE;  // the same callback as the real program
constexpr UINT kQuitCommand = 1;
constexpr int kTrayIconResource = 101;

platform::UniqueMenu g_popup;

NOTIFYICONDATAA IconRecord(HWND hwnd) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;  // 88 bytes on 32-bit Windows
    data.hWnd = hwnd;
    data.uID = kIconId;
    return data;
}

void AddIcon(HWND hwnd, HINSTANCE instance) {
    NOTIFYICONDATAA data = IconRecord(hwnd);
    // The shell keeps its own copy of the icon, so ours goes at the end of the scope.
    const platform::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(kTrayIconResource), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    data.uFlags = NIF_ICON | NIF_MESSAGE;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = icon.get();
    ::Shell_NotifyIconA(NIM_ADD, &data);
}

void RemoveIcon(HWND hwnd) {
    NOTIFYICONDATAA data = IconRecord(hwnd);
    ::Shell_NotifyIconA(NIM_DELETE, &data);
}

void OpenPopup(HWND hwnd) {
    POINT at{};
    ::GetCursorPos(&at);
    ::SetForegroundWindow(hwnd);  // or the menu would not close on a click elsewhere
    const UINT command = static_cast<UINT>(::TrackPopupMenuEx(
        g_popup.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at.x, at.y,
        hwnd, nullptr));
    ::PostMessageW(hwnd, WM_NULL, 0, 0);
    if (command == kQuitCommand) ::DestroyWindow(hwnd);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case kCallbackMessage:
        if (lParam == WM_RBUTTONDOWN) OpenPopup(hwnd);
        return 0;
    case WM_DESTROY:
        RemoveIcon(hwnd);
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"BaselineTray";
    if (!::RegisterClassExW(&wc)) return 1;

    // Top-level and never shown, like the real program's main window.
    const HWND hwnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"Baseline",
                                        WS_OVERLAPPED, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                        instance, nullptr);
    if (!hwnd) return 1;
    g_popup.reset(::CreatePopupMenu());
    ::AppendMenuW(g_popup.get(), MF_STRING, kQuitCommand, L"Quit");
    AddIcon(hwnd, instance);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
