// "Winの再起動" and "Winの終了" in the real program, each in a prefix of its own that is
// thrown away afterwards: the request really ends the session there. Under Wine the session's end
// asks every process with a top-level window (WM_QUERYENDSESSION, WM_ENDSESSION) and
// terminates those that do not quit by themselves; the desktop process and this
// windowless test program are left alone, so we can watch what becomes of ぽこ丸.
#include <gtest/gtest.h>

#include <chrono>

#include "support/pokomaru.h"
#include "support/tray_icon_probe.h"

namespace {

using namespace std::chrono_literals;

void ExpectTheSessionToEndAfterChoosing(const wchar_t* caption) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({caption}));

    // The icon must go while the taskbar is still there: the program's own unload took
    // it away, not the end of the notification area.
    const HWND form1 = app->form1();
    bool iconGoneWithTaskbarUp = false;
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            const bool taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
            if (e2e::IconIsPresent(form1)) return false;
            iconGoneWithTaskbarUp = taskbar;
            return true;
        },
        30s))
        << "the icon stayed: the session did not end";
    EXPECT_TRUE(iconGoneWithTaskbarUp) << "the icon went only with the taskbar";

    const auto exitCode = app->process().WaitForExit(30s);
    ASSERT_TRUE(exitCode) << "the program still runs after the session's end";
    EXPECT_EQ(*exitCode, 0u);
}

// Each of these runs alone in its own prefix (see CMakeLists.txt).
TEST(Restart, EndsTheSessionAndTheUnloadRemovesTheIcon) {
    ExpectTheSessionToEndAfterChoosing(L"Winの再起動");
}

TEST(ShutDown, EndsTheSessionAndTheUnloadRemovesTheIcon) {
    ExpectTheSessionToEndAfterChoosing(L"Winの終了");
}

}  // namespace
