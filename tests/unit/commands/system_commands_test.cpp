// The system commands' handlers against a recording System and recording Prompts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/home_page_address.h"
#include "commands/recycle_bin_commands.h"
#include "commands/screen_saver_commands.h"
#include "commands/windows_requests.h"
#include "fakes/fake_prompts.h"
#include "fakes/fake_system.h"

namespace {

using commands::ScreenSaverMark;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// FakeSystem turns a window into text with to_wstring, which gives decimal digits, so a request
// made for this window is recorded with owner=4660 and not in hexadecimal.
constexpr auto kForm1 = static_cast<core::WindowRef>(0x1234);  // 4660

// googletest builds a new fixture for each test, so scripted answers and recorded calls do not
// carry over from one test to the next.
struct SystemCommands : ::testing::Test {
    fakes::FakeSystem system;
    fakes::FakePrompts prompts;
};

TEST_F(SystemCommands, EachCommandMakesExactlyItsRequest) {
    struct Case {
        const char* name;
        std::function<void(core::System&)> run;
        std::vector<std::wstring> calls;
    };
    const Case cases[] = {
        // The privilege first: without it Windows refuses the request.
        {"Win_Saikidou", [](core::System& s) { commands::RestartWindows(s); },
         {L"EnableShutdownPrivilege", L"RestartWindows"}},
        {"Win_Syuuryou", [](core::System& s) { commands::ShutDownWindows(s); },
         {L"EnableShutdownPrivilege", L"ShutDownWindows"}},
        {"HP", [](core::System& s) { commands::OpenHomePage(s, kForm1); },
         {std::wstring(L"OpenWebAddress owner=4660 address=") + commands::kHomePageAddress}},
    };
    for (const Case& c : cases) {
        // A new fake for each case starts with an empty call list. The whole list is then
        // compared, so a missing, extra or misordered request fails the case.
        fakes::FakeSystem fresh;
        c.run(fresh);
        EXPECT_EQ(fresh.calls, c.calls) << c.name;
    }
}

TEST_F(SystemCommands, ReportShowsTheQueriedCountsWithTheProgramTitleAndNoIcon) {
    // Size comes first and file count second, as the expected text below shows.
    system.recycleBins = {1'048'576, 3};
    commands::ReportRecycleBins(prompts, system);

    EXPECT_THAT(system.calls, ElementsAre(L"QueryRecycleBins"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    const auto& box = prompts.messages[0];
    // The size is printed without digit grouping, and a lone CR, not CR LF, parts the two lines.
    EXPECT_EQ(box.text, L"ファイルサイズ : 1048576Byte\rファイル数 : 3個");
    EXPECT_EQ(box.icon, core::MessageIcon::None);
    EXPECT_EQ(box.title, core::kProgramTitle);
}

TEST_F(SystemCommands, ReportOfAFailedQueryShowsZeroCounts) {
    // A failed query hands back the zero counts the record started with.
    commands::ReportRecycleBins(prompts, system);
    // An ASSERT ends the test here when no message was shown, so the index below cannot run past
    // the vector.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"ファイルサイズ : 0Byte\rファイル数 : 0個");
}

TEST_F(SystemCommands, RefreshMarksFollowTheSetting) {
    // An unreadable setting comes back as inactive and shows the same as off.
    for (const bool active : {true, false}) {
        fakes::FakeSystem fresh;
        fresh.screenSaverActive = active;
        EXPECT_EQ(commands::CurrentScreenSaverMark(fresh),
                  active ? ScreenSaverMark::On : ScreenSaverMark::Off);
        // A single entry also proves that reading the mark does not try to set the screen saver.
        EXPECT_THAT(fresh.calls, ElementsAre(L"IsScreenSaverActive"));
    }
}

TEST_F(SystemCommands, SuccessfulSwitchMarksTheRequestWithoutReadingBack) {
    // The fake still reports the opposite: the mark must come from the request.
    system.screenSaverActive = false;
    EXPECT_EQ(commands::SwitchScreenSaver(prompts, system, true), ScreenSaverMark::On);
    system.screenSaverActive = true;
    EXPECT_EQ(commands::SwitchScreenSaver(prompts, system, false), ScreenSaverMark::Off);

    // The fake records queries as well, so a read-back would add an IsScreenSaverActive line and
    // break this match.
    EXPECT_THAT(system.calls, ElementsAre(L"SetScreenSaverActive on", L"SetScreenSaverActive off"));
    EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(SystemCommands, RefusedSwitchReportsAndLeavesTheMarks) {
    system.screenSaverSwitchSucceeds = false;
    for (const bool active : {true, false}) {
        // The empty result, distinct from Off, tells the caller that there is no new mark to show.
        EXPECT_EQ(commands::SwitchScreenSaver(prompts, system, active), std::nullopt);
    }
    EXPECT_THAT(system.calls, ElementsAre(L"SetScreenSaverActive on", L"SetScreenSaverActive off"));
    // Two refused switches give two messages, one for each attempt.
    ASSERT_EQ(prompts.messages.size(), 2u);
    for (const auto& box : prompts.messages) {
        EXPECT_EQ(box.text, L"予期せぬエラー");
        EXPECT_EQ(box.icon, core::MessageIcon::None);
        EXPECT_EQ(box.title, core::kProgramTitle);
    }
}

}  // namespace
