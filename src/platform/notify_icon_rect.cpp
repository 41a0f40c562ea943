#include "platform/notify_icon_rect.h"

#include <shellapi.h>

#include "platform/library_export.h"

namespace platform {

std::optional<RECT> NotifyIconRect(HWND owner, UINT id) {
    using GetRectFn = HRESULT(WINAPI*)(const NOTIFYICONIDENTIFIER*, RECT*);
    // shell32 is linked in for the icon's own calls, so it stays loaded.
    static const GetRectFn getRect =
        ExportOf<GetRectFn>(::GetModuleHandleW(L"shell32.dll"), "Shell_NotifyIconGetRect");
    if (!getRect) return std::nullopt;
    NOTIFYICONIDENTIFIER icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = owner;
    icon.uID = id;
    RECT rect{};
    if (FAILED(getRect(&icon, &rect))) return std::nullopt;
    return rect;
}

}  // namespace platform
