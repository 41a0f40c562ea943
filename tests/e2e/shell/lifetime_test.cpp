// How the resident program ends, and how it gets its icon back when the taskbar is new.
#include <gtest/gtest.h>

#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/tray_icon_probe.h"

namespace {

TEST(Quit, ChoosingTheEndItemRemovesTheIconAndEndsTheProcess) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({L"ぽこ丸の終了"}));

    EXPECT_EQ(app->process().WaitForExit(), 0u) << "the process did not end";
    // Asked at once: the shell would drop an orphaned icon by itself only seconds later.
    EXPECT_FALSE(app->IconPresent());
}

TEST(TaskbarCreated, RegistersTheIconAgain) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    // As after a restart of the shell: the new taskbar knows no icon.
    ASSERT_TRUE(e2e::RemoveIconFromOutside(app->form1()));
    ASSERT_FALSE(app->IconPresent());

    ASSERT_TRUE(e2e::BroadcastTaskbarCreated());
    EXPECT_TRUE(e2e::WaitUntil([&] { return app->IconPresent(); }));
    // The icon is the working one: it still opens the menu.
    ASSERT_TRUE(app->OpenMenuWith(WM_RBUTTONDOWN));
    EXPECT_TRUE(e2e::DismissPopupMenus(app->pid()));
}

TEST(SessionEnd, RemovesTheIconAndEndsTheProcess) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(e2e::EndSession(app->form1())) << "Form1 refused the end of the session";
    EXPECT_TRUE(e2e::WaitUntil([&] { return !app->IconPresent(); }));
    EXPECT_TRUE(app->process().WaitForExit());
}

}  // namespace
