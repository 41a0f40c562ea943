#include "core/tray_callback.h"

namespace core {

TrayCallbackAction DecodeTrayCallback(std::uint32_t lParam) {
    constexpr std::uint32_t kLeftButtonDown = 0x201;
    constexpr std::uint32_t kRightButtonDown = 0x204;
    switch (lParam & 0xFFFF) {
    case kLeftButtonDown: return TrayCallbackAction::OpenMenu;
    case kRightButtonDown: return TrayCallbackAction::ReloadThenOpenMenu;
    default: return TrayCallbackAction::None;
    }
}

}  // namespace core
