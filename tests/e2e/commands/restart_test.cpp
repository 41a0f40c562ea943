// "Winの再起動" and "Winの終了" in the real program, each in a prefix of its own that is
// thrown away afterwards: the request really ends the session there. Under Wine the
// session's end asks every process with a top-level window (WM_QUERYENDSESSION, then
// WM_ENDSESSION) and terminates those that do not quit by themselves; the desktop process
// and this windowless test program are left alone, so we can watch what becomes of ぽこ丸.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "support/pokomaru.h"

namespace {

using namespace std::chrono_literals;

void ExpectTheSessionToEndAfterChoosing(const wchar_t* caption) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WatchTrayCalls());
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({caption}));

    const auto exitCode = app->process().WaitForExit(30s);
    ASSERT_TRUE(exitCode) << "the program still runs: the session did not end";
    EXPECT_EQ(*exitCode, 0u);

    // The program's own unload removed the icon, and the shell still had it then; a
    // process merely terminated would have made no call at all.
    const std::vector<e2e::TrayCall> calls = app->TrayCalls();
    ASSERT_FALSE(calls.empty()) << "the program never removed its icon";
    EXPECT_EQ(calls[0].message, static_cast<unsigned>(NIM_DELETE));
    EXPECT_EQ(calls[0].owner, reinterpret_cast<std::uintptr_t>(app->form1()));
    EXPECT_EQ(calls[0].id, 1u);
    EXPECT_TRUE(calls[0].accepted) << "the icon was gone before the program removed it";
    for (const e2e::TrayCall& call : calls)
        EXPECT_NE(call.message, static_cast<unsigned>(NIM_ADD)) << "an icon came back";
}

// Each of these runs alone in its own prefix (see CMakeLists.txt).
TEST(Restart, EndsTheSessionAndTheUnloadRemovesTheIcon) {
    ExpectTheSessionToEndAfterChoosing(L"Winの再起動");
}

TEST(ShutDown, EndsTheSessionAndTheUnloadRemovesTheIcon) {
    ExpectTheSessionToEndAfterChoosing(L"Winの終了");
}

}  // namespace
