#include "shell/form1.h"

#include "core/additions.h"
#include "core/program_identity.h"
#include "core/tray_callback.h"
#include "form1_ids.h"
#include "platform/unique_handle.h"
#include "shell/popup_menu.h"
#include "shell/shell_texts.h"
#include "ui/window_lifetime.h"

namespace shell {

namespace {

constexpr const wchar_t* kClassName = core::kMainWindowClass;

// At logon the program can start before the taskbar exists, and on Windows
// "TaskbarCreated" follows a restarted shell only: while the icon is missing, try again.
constexpr UINT_PTR kTrayRetryTimer = 1;
constexpr UINT kTrayRetryMs = 2000;

// The submenu of menu whose items include the command id.
HMENU FindSubmenuHolding(HMENU menu, UINT id) {
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU sub = ::GetSubMenu(menu, i);
        if (sub && ::GetMenuState(sub, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) return sub;
    }
    return nullptr;
}

}  // namespace

bool Form1::Create(HINSTANCE instance) {
    instance_ = instance;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Form1::StaticProc;
    wc.hInstance = instance;
    wc.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON));
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!::RegisterClassExW(&wc)) return false;

    // A top-level window, not a message-only one: broadcasts such as TaskbarCreated
    // and the end of the session reach only top-level windows. It is never shown.
    platform::UniqueMenu menu(::LoadMenuW(instance, MAKEINTRESOURCEW(IDR_FORM1_MENU)));
    const HWND hwnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Form1",
                                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZE,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, nullptr, menu.get(), instance, this);
    if (!hwnd) return false;  // the menu was not yet owned by any window: freed here
    (void)menu.release();     // the window owns the menu now and destroys it with itself
    return true;
}

void Form1::Load() {
    RegisterTrayIcon();
    RefreshScreenSaverChecks();
}

void Form1::RegisterTrayIcon() {
    const platform::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TRAY_ICON), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    if (trayIcon_.Show(hwnd_, icon.get(), kTrayTip)) StopTrayRetry();
    else StartTrayRetry();
}

void Form1::StartTrayRetry() {
    if (trayRetrying_) return;
    trayRetrying_ = ::SetTimer(hwnd_, kTrayRetryTimer, kTrayRetryMs, nullptr) != 0;
}

void Form1::StopTrayRetry() {
    if (!trayRetrying_) return;
    (void)::KillTimer(hwnd_, kTrayRetryTimer);  // fails only for a timer that is gone already
    trayRetrying_ = false;
}

LRESULT Form1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        ui::TopLevelWindowCreated();
        popup_ = ::GetSubMenu(::GetMenu(hwnd_), 0);
        rantya_ = FindSubmenuHolding(popup_, IDM_RNTYA_HENSYUU);
        scrOnOff_ = FindSubmenuHolding(popup_, IDM_SCR_ON);
        launcherSubmenu_.Attach(popup_);
        if constexpr (core::kProgramIconsInMenu) {
            // The icons go in the check-mark column, as the system's own menus show them;
            // a column of their own beside it would also shift "*****" and the editor's
            // item, which have none.
            MENUINFO info{};
            info.cbSize = sizeof info;
            info.fMask = MIM_STYLE;
            info.dwStyle = MNS_CHECKORBMP;
            ::SetMenuInfo(rantya_, &info);
        }
        // Explorer sends this to every top-level window when the taskbar is made anew.
        taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
        return 0;

    case WM_MOUSEMOVE:  // the icon's callback message; the window itself is never shown
        OnTrayCallback(lParam);
        return 0;

    case WM_INITMENUPOPUP:
        OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
        return 0;

    case WM_COMMAND:
        (void)RunCommand(LOWORD(wParam));  // other numbers are not ours to answer
        return 0;

    case WM_TIMER:
        if (wParam == kTrayRetryTimer) RegisterTrayIcon();
        return 0;

    case WM_ENDSESSION:
        if (wParam) Unload();
        return 0;

    case WM_DESTROY:  // the unload of the window
        StopTrayRetry();
        trayIcon_.Remove();
        return 0;

    case WM_NCDESTROY:
        ui::TopLevelWindowDestroyed();
        return ::DefWindowProcW(hwnd_, msg, wParam, lParam);

    default:
        if (taskbarCreated_ != 0 && msg == taskbarCreated_) {
            RegisterTrayIcon();
            return 0;
        }
        return ::DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
}

void Form1::OnTrayCallback(LPARAM lParam) {
    switch (core::DecodeTrayCallback(static_cast<std::uint32_t>(lParam))) {
    case core::TrayCallbackAction::OpenMenu:
        OpenPopupMenu();
        break;
    case core::TrayCallbackAction::ReloadThenOpenMenu:
        launcherSubmenu_.Reload();
        OpenPopupMenu();
        break;
    case core::TrayCallbackAction::None:
        break;
    }
}

void Form1::OpenPopupMenu() {
    const UINT command = TrackTrayMenu(hwnd_, popup_);
    (void)RunCommand(command);  // 0 when the menu was dismissed
}

void Form1::OnInitMenuPopup(HMENU submenu) {
    if (submenu == rantya_) OnRantya();
    else if (submenu == scrOnOff_) OnScrOnOff();
}

void Form1::Unload() {
    if (hwnd_) ::DestroyWindow(hwnd_);  // WM_DESTROY removes the icon
}

void Form1::OnEnd() {
    trayIcon_.Remove();
    Unload();  // removes it a second time; that removal finds nothing
}

}  // namespace shell
