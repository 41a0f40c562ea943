#include "support/desktop.h"

#include "support/process_windows.h"

namespace e2e {

namespace {

bool Answers(HWND hwnd) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
}

void SendMouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

}  // namespace

HWND StartDesktop(milliseconds timeout) {
    // A console program joins the desktop only once it asks for the desktop window.
    ::GetDesktopWindow();
    HWND taskbar = nullptr;
    WaitUntil(
        [&] {
            taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
            return taskbar && Answers(taskbar);
        },
        timeout);
    return taskbar && Answers(taskbar) ? taskbar : nullptr;
}

std::optional<POINT> NotificationIconPoint(int slot) {
    const HWND taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT rect{};
    if (!taskbar || !::GetWindowRect(taskbar, &rect)) return std::nullopt;
    const int cell = ::GetSystemMetrics(SM_CXSMICON) + 4;
    return POINT{rect.right - cell * slot - cell / 2, (rect.top + rect.bottom) / 2};
}

std::optional<std::wstring> TaskbarTooltipAt(POINT at, milliseconds timeout) {
    DWORD shell = 0;
    ::GetWindowThreadProcessId(::FindWindowW(L"Shell_TrayWnd", nullptr), &shell);
    if (!shell) return std::nullopt;
    MovePointerTo(POINT{at.x - 4, at.y});
    MovePointerTo(at);
    std::optional<std::wstring> tip;
    WaitUntil(
        [&] {
            for (const WindowFacts& w : VisibleWindowsOf(shell))
                if (w.className == L"tooltips_class32" && !w.text.empty()) tip = w.text;
            return tip.has_value();
        },
        timeout);
    return tip;
}

void MovePointerTo(POINT at) {
    // Absolute input counts 65536 steps across the primary screen; round up so that the
    // system's rounding down lands on the very pixel.
    const LONG width = ::GetSystemMetrics(SM_CXSCREEN);
    const LONG height = ::GetSystemMetrics(SM_CYSCREEN);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (at.x * 65536 + width - 1) / width,
              (at.y * 65536 + height - 1) / height);
}

void PressLeftButton() { SendMouse(MOUSEEVENTF_LEFTDOWN); }

void ReleaseLeftButton() { SendMouse(MOUSEEVENTF_LEFTUP); }

void RightClickAt(POINT at) {
    MovePointerTo(at);
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
}

}  // namespace e2e
