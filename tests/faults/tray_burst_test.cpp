// The icon's callbacks in a flood, and the tray menu opened and dismissed many times: no
// popup for anything but a button press, the program still answers, and it holds no more
// of the window system or of memory than before.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "gui_cycles.h"
#include "gui_usage.h"
#include "running_copy.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/tray_icon_probe.h"

namespace faults {
namespace {

using std::chrono::milliseconds;

constexpr int kBurst = 10000;
constexpr int kMenuCycles = 1000;

// Two names in code page 932 (電卓, メモ帳), as the editor saves them.
const char kDataDat[] =
    "\x93\x64\x91\xec\r\nC:\\windows\\system32\\calc.exe\r\n\x83\x81\x83\x82\x92\xa0\r\nC:\\windows\\notepad.exe\r\n"
    "*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n";

std::unique_ptr<e2e::Pokomaru> StartWithCounter(std::optional<GuiCounter>& counter) {
    auto app = e2e::Pokomaru::Start();
    if (!app) return nullptr;
    EXPECT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", kDataDat));
    counter = GuiCounter::LoadInto(app->process(), app->folder());
    EXPECT_TRUE(counter) << "could not load the counter into the program";
    return app;
}

// The tray menu, opened by a right press as the shell reports it, and closed with Escape.
bool OpenAndDismissMenu(const e2e::Pokomaru& app) {
    e2e::PostTrayCallback(app.form1(), WM_RBUTTONDOWN);
    if (!WaitBriefly([&] { return AnyPopupMenuOf(app.pid()); }, milliseconds{10000})) {
        ADD_FAILURE() << "no popup menu opened";
        return false;
    }
    return e2e::DismissPopupMenus(app.pid());
}

TEST(TrayCallbacks, ABurstOfRandomMouseNumbersOpensNothingAndLeavesTheCountsAlone) {
    std::optional<GuiCounter> counter;
    auto app = StartWithCounter(counter);
    ASSERT_TRUE(app && counter);
    ASSERT_TRUE(OpenAndDismissMenu(*app));  // the first popup fills caches that stay
    const std::optional<GuiUsage> before = counter->Read();
    ASSERT_TRUE(before);

    const unsigned seed = std::random_device{}();
    std::printf("random seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<unsigned long> anyNumber(0, 0xFFFFFFFFul);
    const auto started = std::chrono::steady_clock::now();
    int posted = 0, queueFull = 0;
    while (posted < kBurst) {
        auto lParam = static_cast<LPARAM>(anyNumber(random));
        const WORD mouse = LOWORD(lParam);
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN) continue;  // these open the menu
        if (!::PostMessageW(app->form1(), WM_MOUSEMOVE, 1, lParam)) {
            // The queue is full (Windows allows 10,000 posted messages): let it drain.
            ++queueFull;
            ::Sleep(1);
            continue;
        }
        if (++posted % 1000 == 0) {
            ASSERT_FALSE(AnyPopupMenuOf(app->pid())) << "a popup opened within the burst";
        }
    }
    // An errant popup would stay open (nothing dismisses it), so a quiet look after the
    // burst catches one opened by its last messages too.
    EXPECT_TRUE(e2e::StaysTrue([&] { return !AnyPopupMenuOf(app->pid()); }, milliseconds{2000}))
        << "a popup opened for a number other than 513 or 516";
    // Still answering, behind everything posted before: a right press opens the menu.
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(OpenAndDismissMenu(*app)) << "the program no longer answers";
    const auto answered = std::chrono::steady_clock::now();

    const std::optional<GuiUsage> after = counter->Read();
    ASSERT_TRUE(after);
    std::printf("burst of %d callbacks (%d waits for a full queue) posted in %lld ms; a right press then "
                "answered in %lld ms\n  before: %s\n  after:  %s\n",
                posted, queueFull,
                static_cast<long long>(std::chrono::duration_cast<milliseconds>(pressed - started).count()),
                static_cast<long long>(std::chrono::duration_cast<milliseconds>(answered - pressed).count()),
                before->Describe().c_str(), after->Describe().c_str());
    EXPECT_LE(after->gdi, before->gdi + kGdiTolerance);
    EXPECT_EQ(after->windows, before->windows);
    EXPECT_EQ(after->menus, before->menus);
    EXPECT_EQ(after->icons, before->icons);
    EXPECT_LE(after->workingSet, before->workingSet + kWorkingSetTolerance);
    EXPECT_LE(after->pagefile, before->pagefile + kCommittedTolerance);
    EXPECT_TRUE(app->IconPresent());
}

TEST(TrayMenu, AThousandOpeningsAndDismissalsLeakNothing) {
    std::optional<GuiCounter> counter;
    auto app = StartWithCounter(counter);
    ASSERT_TRUE(app && counter);
    CycleFigures figures;
    // A right press reads Data.dat and sets the launcher captions every time.
    ASSERT_TRUE(RunCycles(*counter, 20, kMenuCycles, [&](int) { return OpenAndDismissMenu(*app); }, figures));
    ExpectNothingLeaked("tray menu", figures);
}

}  // namespace
}  // namespace faults
