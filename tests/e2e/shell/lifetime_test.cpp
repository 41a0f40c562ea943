// How the resident program ends, and how it gets its icon back when the taskbar is new.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/tray_icon_probe.h"

namespace {

// The icon went with the first removal, and nothing after it brought one back.
void ExpectIconRemovedOnce(const e2e::Pokomaru& app) {
    const std::vector<e2e::TrayCall> calls = app.TrayCalls();
    ASSERT_FALSE(calls.empty()) << "the program never removed its icon";
    const auto owner = reinterpret_cast<std::uintptr_t>(app.form1());
    EXPECT_EQ(calls[0].message, static_cast<unsigned>(NIM_DELETE));
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].id, 1u);
    EXPECT_TRUE(calls[0].accepted);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].message, static_cast<unsigned>(NIM_DELETE)) << "call " << i;
        EXPECT_FALSE(calls[i].accepted) << "call " << i << " found an icon to remove";
    }
}

TEST(Quit, ChoosingTheEndItemRemovesTheIconAndEndsTheProcess) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WatchTrayCalls());
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({L"ぽこ丸の終了"}));

    EXPECT_EQ(app->process().WaitForExit(), 0u) << "the process did not end";
    ExpectIconRemovedOnce(*app);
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
    ASSERT_TRUE(app->WatchTrayCalls());
    EXPECT_TRUE(e2e::EndSession(app->form1())) << "Form1 refused the end of the session";
    EXPECT_TRUE(app->process().WaitForExit());
    ExpectIconRemovedOnce(*app);
}

}  // namespace
