// What a mouse report from the notification icon asks of the program.
#pragma once

#include <cstdint>

namespace core {

enum class TrayCallbackAction {
    None,
    OpenMenu,             // left button pressed
    ReloadThenOpenMenu,   // right button pressed: the launcher entries are read first
};

// The shell puts the mouse message number into the low word of lParam.
TrayCallbackAction DecodeTrayCallback(std::uint32_t lParam);

}  // namespace core
