#include "support/message_box.h"

#include "support/process_windows.h"

namespace e2e {

std::vector<HWND> MessageBoxesOf(DWORD pid) {
    std::vector<HWND> boxes;
    for (const WindowFacts& w : VisibleWindowsOf(pid))
        if (w.className == L"#32770") boxes.push_back(w.hwnd);
    return boxes;
}

HWND WaitForMessageBox(DWORD pid, milliseconds timeout) {
    HWND box = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> boxes = MessageBoxesOf(pid);
            box = boxes.empty() ? nullptr : boxes.front();
            return box != nullptr;
        },
        timeout);
    return box;
}

MessageBoxFacts ReadMessageBox(HWND box) {
    MessageBoxFacts facts;
    facts.hwnd = box;
    facts.title = TextOf(box);
    // The message is the static control with id 0xFFFF on Windows and under Wine.
    if (const HWND text = ::GetDlgItem(box, 0xFFFF)) facts.text = TextOf(text);
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (ClassNameOf(child) == L"Button" && ::IsWindowVisible(child))
            facts.buttons.push_back({::GetDlgCtrlID(child), TextOf(child)});
    return facts;
}

bool PressButton(HWND box, int id) {
    const HWND button = ::GetDlgItem(box, id);
    if (!button) return false;
    // Posted, so that a box whose process ends on the click cannot leave us waiting.
    return ::PostMessageW(button, BM_CLICK, 0, 0) != FALSE;
}

}  // namespace e2e
