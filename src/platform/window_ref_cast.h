// The one crossing between a window handle and the value the platform-free code passes
// along in its place.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/window_ref.h"

namespace platform {

inline HWND ToHwnd(core::WindowRef window) noexcept {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

inline core::WindowRef ToWindowRef(HWND hwnd) noexcept {
    return static_cast<core::WindowRef>(reinterpret_cast<std::uintptr_t>(hwnd));
}

}  // namespace platform
