#include "core/tray_callback.h"

#include <gtest/gtest.h>

namespace {

using core::TrayCallbackAction;

TEST(TrayCallback, OnlyButtonPressesOpenTheMenu) {
    struct Case {
        std::uint32_t lParam;
        TrayCallbackAction expected;
    };
    const Case cases[] = {
        {0x200, TrayCallbackAction::None},                // pointer moved over the icon
        {0x201, TrayCallbackAction::OpenMenu},            // left pressed
        {0x202, TrayCallbackAction::None},                // left released
        {0x203, TrayCallbackAction::None},                // left double-click
        {0x204, TrayCallbackAction::ReloadThenOpenMenu},  // right pressed
        {0x205, TrayCallbackAction::None},                // right released
        {0x206, TrayCallbackAction::None},                // right double-click
        {0x207, TrayCallbackAction::None},                // middle pressed
        {0x209, TrayCallbackAction::None},
        {0x400, TrayCallbackAction::None},                // NIN_SELECT of newer shells
        {0, TrayCallbackAction::None},
        {0x00010201, TrayCallbackAction::OpenMenu},       // only the low word counts
        {0xFFFF0204, TrayCallbackAction::ReloadThenOpenMenu},
        {0x0201FFFF, TrayCallbackAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::DecodeTrayCallback(c.lParam), c.expected) << std::hex << c.lParam;
}

}  // namespace
