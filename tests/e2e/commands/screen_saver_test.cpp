// The screen-saver submenu of the real program: its check marks follow the setting,
// which the program switches for the whole desktop. This test reads and changes the
// setting itself, as the display settings would; under Wine it lives in the X server
// of the test's own display, shared by both processes. Windows on threads of this test
// stand in for other programs that are told of the change, or that do not answer.
#include <gtest/gtest.h>

#include <chrono>

#include "other_program_windows.h"
#include "support/desktop.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"

namespace {

using namespace std::chrono_literals;
using commands_e2e::AnsweringWindow;
using commands_e2e::SilentWindows;

const wchar_t kSubmenu[] = L"スクリーンセーバーのオンオフ";

bool ScreenSaverActive() {
    BOOL active = FALSE;
    ::SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    return active != FALSE;
}

// Read back at once: under Wine the change is a request to the X server that waits in
// this process's output buffer until something flushes it, and the read does.
bool SetScreenSaverActive(bool active) {
    return ::SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active ? TRUE : FALSE, nullptr,
                                   SPIF_SENDCHANGE) != FALSE &&
           ScreenSaverActive() == active;
}

class ScreenSaverSubmenu : public ::testing::Test {
protected:
    void SetUp() override {
        // A process reads the setting the way programs do once it is on the desktop.
        ASSERT_TRUE(e2e::StartDesktop());
    }

    // Opens the tray menu and then the screen-saver submenu, by keyboard as a user would;
    // the marks as the open submenu shows them: "on", "off", "both" or "none".
    std::string OpenSubmenuAndReadMarks(e2e::Pokomaru& app) {
        const HWND menu = app.OpenMenuWith(WM_LBUTTONDOWN);
        if (!menu) return "no menu";
        const auto before = app.ReadMenus();
        if (!before) return "unreadable menu";
        int selectable = 0;
        for (const e2e::MenuItem& item : before->popup) {
            if (item.caption == kSubmenu) break;
            if (!item.separator) ++selectable;
        }
        for (int i = 0; i < selectable + 1; ++i) e2e::PressMenuKey(menu, VK_DOWN);
        e2e::PressMenuKey(menu, VK_RIGHT);

        std::optional<e2e::MenuSnapshot> open;
        const bool shown = e2e::WaitUntil([&] {
            open = app.ReadMenus();
            const e2e::MenuItem* sub = open ? open->Find({kSubmenu}) : nullptr;
            if (!sub) return false;
            for (const std::uintptr_t handle : open->open)
                if (handle == sub->submenuHandle) return true;
            return false;
        });
        if (!shown) return "submenu not open";
        return Marks(*open);
    }

    static std::string Marks(const e2e::MenuSnapshot& menus) {
        const e2e::MenuItem* on = menus.Find({kSubmenu, L"オン"});
        const e2e::MenuItem* off = menus.Find({kSubmenu, L"オフ"});
        if (!on || !off) return "missing items";
        return on->checked && off->checked ? "both" : on->checked ? "on" : off->checked ? "off" : "none";
    }
};

TEST_F(ScreenSaverSubmenu, MarksAtStartUpFollowTheSetting) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        ASSERT_TRUE(SetScreenSaverActive(active));
        auto app = e2e::Pokomaru::Start(active ? L"StartActive" : L"StartInactive");
        ASSERT_TRUE(app);
        const auto menus = app->ReadMenus();  // before any opening: the start-up's marks
        ASSERT_TRUE(menus);
        EXPECT_EQ(Marks(*menus), active ? "on" : "off");
    }
}

TEST_F(ScreenSaverSubmenu, ChoosingSwitchesTheSettingForEveryone) {
    ASSERT_TRUE(SetScreenSaverActive(true));
    const AnsweringWindow other;
    ASSERT_TRUE(other.made());
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    EXPECT_EQ(OpenSubmenuAndReadMarks(*app), "on");
    ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));

    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "オン" : "オフ");
        const int told = other.screenSaverChanges();
        ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
        ASSERT_TRUE(app->Choose({kSubmenu, active ? L"オン" : L"オフ"}));
        EXPECT_TRUE(e2e::WaitUntil([&] { return ScreenSaverActive() == active; }));
        EXPECT_TRUE(e2e::WaitUntil([&] { return other.screenSaverChanges() > told; }))
            << "another program's window was not told of the change";
        EXPECT_TRUE(e2e::WaitForNoPopupMenu(app->pid()));
        EXPECT_TRUE(e2e::MessageBoxesOf(app->pid()).empty());
        EXPECT_EQ(OpenSubmenuAndReadMarks(*app), active ? "on" : "off");
        ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));
    }
}

TEST_F(ScreenSaverSubmenu, AChangeFromOutsideShowsAtTheNextOpeningNotBefore) {
    ASSERT_TRUE(SetScreenSaverActive(true));
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    EXPECT_EQ(OpenSubmenuAndReadMarks(*app), "on");
    ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));

    ASSERT_TRUE(SetScreenSaverActive(false));
    const auto closed = app->ReadMenus();
    ASSERT_TRUE(closed);
    EXPECT_EQ(Marks(*closed), "on") << "the marks changed before the submenu opened";
    EXPECT_EQ(OpenSubmenuAndReadMarks(*app), "off");
    ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));
}

// Windows that do not answer must not hold the program, and the windows that answer are
// still told: a blocking broadcast waits on each silent window, two seconds apiece under
// Wine, on Windows until it answers.
TEST_F(ScreenSaverSubmenu, AProgramThatDoesNotAnswerDoesNotStopThisOne) {
    ASSERT_TRUE(SetScreenSaverActive(false));
    const AnsweringWindow answering;
    ASSERT_TRUE(answering.made());
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->ReadMenus());  // the inspector is loaded before the silent windows come

    // Made just before the switch: Wine skips a window that has taken no message for five
    // seconds, and so would let a blocking broadcast pass it.
    const SilentWindows silent;
    ASSERT_TRUE(silent.made());
    ASSERT_TRUE(app->Choose({kSubmenu, L"オン"}));
    ASSERT_TRUE(e2e::WaitForNoPopupMenu(app->pid()));
    EXPECT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN, 2000ms))
        << "the program did not take its messages again within two seconds of the switch";
    EXPECT_TRUE(ScreenSaverActive());
    EXPECT_TRUE(e2e::WaitUntil([&] { return answering.screenSaverChanges() > 0; }))
        << "the window that answers was not told of the change";
    EXPECT_TRUE(e2e::MessageBoxesOf(app->pid()).empty());
    ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));
}

}  // namespace
