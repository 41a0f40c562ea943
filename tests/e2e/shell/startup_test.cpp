// Start-up as a user sees it: nothing on screen but the icon, and one copy only.
#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/program_identity.h"
#include "support/command_line.h"
#include "support/desktop.h"
#include "support/message_box.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/program_folder.h"
#include "support/tray_icon_probe.h"

namespace {

using namespace std::chrono_literals;

TEST(Startup, ShowsNoWindowAndKeepsOneHiddenForm1) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    std::printf("start-up to icon: %ld ms\n", static_cast<long>(app->startupToIcon().count()));

    EXPECT_TRUE(e2e::VisibleWindowsOf(app->pid()).empty());
    std::vector<HWND> form1s;
    for (const e2e::WindowFacts& w : e2e::TopLevelWindowsOf(app->pid()))
        if (w.text == e2e::kForm1Caption) {
            form1s.push_back(w.hwnd);
            EXPECT_EQ(w.className, core::kMainWindowClass);
            EXPECT_FALSE(w.visible);
        }
    EXPECT_EQ(form1s.size(), 1u);
}

TEST(Startup, IconIsPresentUntilRemoved) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);

    // The probe itself: it answers yes only for the icon that the program registered.
    EXPECT_TRUE(e2e::IconIsPresent(app->form1(), 1));
    EXPECT_FALSE(e2e::IconIsPresent(app->form1(), 2));
    ASSERT_TRUE(e2e::RemoveIconFromOutside(app->form1()));
    EXPECT_FALSE(e2e::IconIsPresent(app->form1()));
}

TEST(Startup, IconTipReadsTheProgramsNameAlone) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const auto at = e2e::NotificationIconPoint(0);
    ASSERT_TRUE(at);
    // The record carries the name in code page 932, two NULs and spaces: the shell must
    // show the name and nothing of the padding.
    EXPECT_EQ(e2e::TaskbarTooltipAt(*at), L"ぽこ丸");
}

// What a refused copy shows before it ends: the box, no main window, no icon.
void ExpectRefused(e2e::ChildProcess& copy, const std::wstring& scratchFolder) {
    const HWND box = e2e::WaitForMessageBox(copy.pid());
    ASSERT_TRUE(box) << "the second copy showed no message box";
    const auto facts = e2e::ReadMessageBoxWithIcon(copy, box, scratchFolder);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->text, L"すでに起動されています");
    EXPECT_EQ(facts->title, L"重複起動を防ぎます");
    EXPECT_EQ(facts->icon, L"error");
    ASSERT_EQ(facts->buttons.size(), 1u);
    EXPECT_EQ(facts->buttons[0].id, IDOK);
    // It made no main window of its own, and none of its windows owns an icon.
    EXPECT_FALSE(e2e::WaitForWindow(copy.pid(), core::kMainWindowClass, nullptr, 0ms));
    for (const e2e::WindowFacts& w : e2e::TopLevelWindowsOf(copy.pid()))
        EXPECT_FALSE(e2e::IconIsPresent(w.hwnd)) << "the second copy registered an icon";
    EXPECT_TRUE(copy.IsRunning()) << "the box is modal: the copy waits in it";

    ASSERT_TRUE(e2e::PressOk(box));
    EXPECT_EQ(copy.WaitForExit(), 0u) << "the second copy did not end after OK";
}

// The same, and the first copy is left as it was.
void ExpectRefusedCopy(e2e::Pokomaru& first, e2e::ChildProcess& copy) {
    ExpectRefused(copy, first.folder());
    EXPECT_TRUE(first.IconPresent());
    EXPECT_TRUE(first.process().IsRunning());
}

TEST(SingleInstance, SecondCopyShowsItsBoxAndEndsOnOk) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    auto copy = app->StartAnotherCopy();
    ASSERT_TRUE(copy);
    ExpectRefusedCopy(*app, *copy);
    EXPECT_TRUE(e2e::VisibleWindowsOf(app->pid()).empty());
}

TEST(SingleInstance, EachFurtherCopyShowsItsOwnBox) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    // Three at once: each must wait in a box of its own, not in one shared box.
    std::vector<e2e::ChildProcess> copies;
    for (int i = 0; i < 3; ++i) {
        auto copy = app->StartAnotherCopy();
        ASSERT_TRUE(copy);
        copies.push_back(std::move(*copy));
    }
    std::vector<HWND> boxes;
    for (e2e::ChildProcess& copy : copies) {
        const HWND box = e2e::WaitForMessageBox(copy.pid());
        ASSERT_TRUE(box);
        boxes.push_back(box);
    }
    EXPECT_NE(boxes[0], boxes[1]);
    EXPECT_NE(boxes[1], boxes[2]);
    for (e2e::ChildProcess& copy : copies) ExpectRefusedCopy(*app, copy);
}

// The guard belongs to the logon session: under Global\ a second user of the machine
// could never start a copy of their own.
TEST(SingleInstance, TheGuardIsAnObjectOfTheSessionOnly) {
    // The name without its namespace.
    const std::wstring full = core::kSingleInstanceName;
    const std::wstring name = full.substr(full.find(L'\\') + 1);
    const auto opens = [&](const wchar_t* space) {
        return static_cast<bool>(e2e::UniqueKernelHandle(::OpenMutexW(SYNCHRONIZE, FALSE, (space + name).c_str())));
    };
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(opens(L"Local\\")) << "no guard in the session's namespace";
    EXPECT_FALSE(opens(L"Global\\")) << "the guard is visible to every session";

    // It is the program's: gone with it.
    app->process().Kill();
    ASSERT_TRUE(app->process().WaitForExit().has_value());
    EXPECT_TRUE(e2e::WaitUntil([&] { return !opens(L"Local\\"); }));
}

// A first copy that runs as administrator holds a guard that a normal user may not open:
// here, one whose access list lets nobody in.
TEST(SingleInstance, AGuardThatCannotBeOpenedCountsAsARunningCopy) {
    ASSERT_TRUE(e2e::StartDesktop());
    // Everyone is denied all access.
    PSECURITY_DESCRIPTOR raw = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;GA;;;WD)", SDDL_REVISION_1,
                                                                       &raw, nullptr));
    const std::unique_ptr<void, decltype(&::LocalFree)> descriptor(raw, &::LocalFree);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    const e2e::UniqueKernelHandle guard(::CreateMutexW(&attributes, FALSE, core::kSingleInstanceName));
    ASSERT_TRUE(guard);
    // (Wine lets the process that made the object open it again; other processes of the
    // same user get ERROR_ACCESS_DENIED from CreateMutexW, as on Windows.)

    const std::wstring exe = e2e::CopyProgramToFreshFolder(e2e::ProgramUnderTest(), L"GuardOutOfReach");
    ASSERT_FALSE(exe.empty());
    auto copy = e2e::ChildProcess::Start(exe);
    ASSERT_TRUE(copy);
    ExpectRefused(*copy, e2e::FolderOf(exe));
}

}  // namespace
