#include "support/dialog_controls.h"

#include "support/process_windows.h"

namespace e2e {

std::wstring ControlText(HWND dialog, int id) { return TextOf(::GetDlgItem(dialog, id)); }

void SetControlText(HWND dialog, int id, const std::wstring& text) {
    ::SendMessageW(::GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool ClickButton(HWND dialog, int id) {
    const HWND button = ::GetDlgItem(dialog, id);
    return button && ::PostMessageW(button, BM_CLICK, 0, 0);
}

void PressKey(HWND dialog, UINT key) {
    const HWND focus = FocusOf(dialog);
    ::PostMessageW(focus, WM_KEYDOWN, key, 1);
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

bool WaitUntilClosed(HWND window, milliseconds timeout) {
    return WaitUntil([&] { return !::IsWindow(window); }, timeout);
}

HWND WaitForDialogTitled(DWORD pid, const std::wstring& title, milliseconds timeout, HWND except) {
    return WaitForWindowWhere(
        pid,
        [&](const WindowFacts& w) {
            return w.visible && w.className == L"#32770" && w.text == title && w.hwnd != except;
        },
        timeout);
}

}  // namespace e2e
