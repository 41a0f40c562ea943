// The screen-saver check marks of Form1's menu against the real setting. Under Wine the
// setting follows the X server of this test's own display in a process with a window.
#include <gtest/gtest.h>

#include "fakes/fake_prompts.h"
#include "form1_window.h"
#include "platform/win32_system.h"

namespace {

// A window of our own first, so the process reads the setting the way a program does.
class ScreenSaverMarks : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     nullptr, nullptr);
        ASSERT_NE(scratch_, nullptr);
    }
    void TearDown() override {
        if (scratch_) ::DestroyWindow(scratch_);
    }

    HWND scratch_ = nullptr;
    platform::Win32System system_;
    fakes::FakePrompts prompts_;
};

TEST_F(ScreenSaverMarks, StartUpShowsTheSetting) {
    for (const bool active : {true, false}) {
        ASSERT_TRUE(system_.SetScreenSaverActive(active));
        commands_test::Form1Window form1(prompts_, system_);
        ASSERT_TRUE(form1.Start());
        EXPECT_STREQ(form1.ScreenSaverMarks(), active ? "on" : "off");
    }
}

TEST_F(ScreenSaverMarks, SwitchingThroughTheMenuChangesTheSettingAndTheMarks) {
    ASSERT_TRUE(system_.SetScreenSaverActive(false));
    commands_test::Form1Window form1(prompts_, system_);
    ASSERT_TRUE(form1.Start());

    form1.Choose(IDM_SCR_ON);
    EXPECT_TRUE(system_.IsScreenSaverActive());
    EXPECT_STREQ(form1.ScreenSaverMarks(), "on");

    form1.Choose(IDM_SCR_ON);  // again: the same request, the same marks, no message
    EXPECT_TRUE(system_.IsScreenSaverActive());
    EXPECT_STREQ(form1.ScreenSaverMarks(), "on");

    form1.Choose(IDM_SCR_OFF);
    EXPECT_FALSE(system_.IsScreenSaverActive());
    EXPECT_STREQ(form1.ScreenSaverMarks(), "off");

    form1.OpenScreenSaverSubmenu();
    EXPECT_STREQ(form1.ScreenSaverMarks(), "off");
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ScreenSaverMarks, AChangeFromOutsideShowsAtTheNextOpeningOnly) {
    ASSERT_TRUE(system_.SetScreenSaverActive(false));
    commands_test::Form1Window form1(prompts_, system_);
    ASSERT_TRUE(form1.Start());
    ASSERT_STREQ(form1.ScreenSaverMarks(), "off");

    ASSERT_TRUE(system_.SetScreenSaverActive(true));  // as the display settings would
    EXPECT_STREQ(form1.ScreenSaverMarks(), "off");
    form1.OpenScreenSaverSubmenu();
    EXPECT_STREQ(form1.ScreenSaverMarks(), "on");

    ASSERT_TRUE(system_.SetScreenSaverActive(false));
    EXPECT_STREQ(form1.ScreenSaverMarks(), "on");
    form1.OpenScreenSaverSubmenu();
    EXPECT_STREQ(form1.ScreenSaverMarks(), "off");
}

}  // namespace
