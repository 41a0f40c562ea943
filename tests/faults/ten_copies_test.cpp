// Ten copies of the program started at once: the single-instance guard lets exactly one
// stay, with one icon; each of the other nine says so in its own box and ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "support/command_line.h"
#include "support/desktop.h"
#include "support/message_box.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/program_folder.h"
#include "support/tray_icon_probe.h"

namespace faults {
namespace {

using std::chrono::milliseconds;

constexpr int kCopies = 10;

struct Copy {
    e2e::ChildProcess process;
    HWND box = nullptr;    // its duplicate box, once seen
    HWND form1 = nullptr;  // its main window with an icon, once seen
};

HWND DuplicateBoxOf(DWORD pid) {
    for (const HWND box : e2e::MessageBoxesOf(pid))
        if (e2e::ReadMessageBox(box).title == L"重複起動を防ぎます") return box;
    return nullptr;
}

HWND Form1WithIconOf(DWORD pid) {
    for (const e2e::WindowFacts& w : e2e::TopLevelWindowsOf(pid))
        if (w.className == core::kMainWindowClass && e2e::IconIsPresent(w.hwnd)) return w.hwnd;
    return nullptr;
}

TEST(TenCopies, OneStaysWithOneIconAndNineShowTheDuplicateBoxAndEnd) {
    ASSERT_TRUE(e2e::StartDesktop());
    const std::wstring exe = e2e::CopyProgramToFreshFolder(e2e::ProgramUnderTest(), L"TenCopies");
    ASSERT_FALSE(exe.empty());

    std::vector<Copy> copies;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {  // as fast as CreateProcessW returns
        std::optional<e2e::ChildProcess> process = e2e::ChildProcess::Start(exe);
        ASSERT_TRUE(process) << "copy " << i << " did not start";
        copies.push_back({std::move(*process)});
    }
    // Each copy ends up either refused, with its box, or resident, with its icon.
    const bool settled = e2e::WaitUntil(
        [&] {
            int decided = 0;
            for (Copy& c : copies) {
                if (!c.box) c.box = DuplicateBoxOf(c.process.pid());
                if (!c.form1 && !c.box) c.form1 = Form1WithIconOf(c.process.pid());
                if (c.box || c.form1) ++decided;
            }
            return decided == kCopies;
        },
        milliseconds{60000});
    const auto decidedAfter =
        std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(settled) << "not every copy showed a box or an icon";

    int resident = 0;
    for (const Copy& c : copies) resident += c.form1 ? 1 : 0;
    ASSERT_EQ(resident, 1) << "copies with an icon";
    const Copy& survivor = *std::find_if(copies.begin(), copies.end(), [](const Copy& c) { return c.form1 != nullptr; });

    bool iconChecked = false;
    for (Copy& c : copies) {
        if (!c.box) continue;
        const e2e::MessageBoxFacts facts = e2e::ReadMessageBox(c.box);
        EXPECT_EQ(facts.text, L"すでに起動されています");
        if (!iconChecked) {  // one look inside is enough: the nine boxes are one line of code
            const auto withIcon = e2e::ReadMessageBoxWithIcon(c.process, c.box, e2e::FolderOf(exe));
            ASSERT_TRUE(withIcon);
            EXPECT_EQ(withIcon->icon, L"error");
            iconChecked = true;
        }
        // No refused copy ever registered an icon, for any window of its own.
        for (const e2e::WindowFacts& w : e2e::TopLevelWindowsOf(c.process.pid()))
            EXPECT_FALSE(e2e::IconIsPresent(w.hwnd)) << "a refused copy has an icon";
        EXPECT_TRUE(e2e::PressOk(c.box));
    }
    for (Copy& c : copies) {
        if (!c.box) continue;
        EXPECT_TRUE(c.process.WaitForExit()) << "a refused copy did not end after its box";
    }
    EXPECT_TRUE(e2e::StaysTrue([&] { return survivor.process.IsRunning() && e2e::IconIsPresent(survivor.form1); },
                               milliseconds{1000}))
        << "the copy that stayed lost its icon or ended";
    std::printf("%d copies decided %lld ms after the first start\n", kCopies,
                static_cast<long long>(decidedAfter.count()));
    e2e::RemoveIconFromOutside(survivor.form1);
}

}  // namespace
}  // namespace faults
