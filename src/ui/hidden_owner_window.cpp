#include "ui/hidden_owner_window.h"

namespace ui {

platform::UniqueWindow CreateHiddenOwnerWindow(HINSTANCE instance) {
    // A predefined class: the window only exists to own, it handles nothing.
    return platform::UniqueWindow(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                          nullptr, instance, nullptr));
}

}  // namespace ui
