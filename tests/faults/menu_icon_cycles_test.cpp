// The launcher submenu opened after a right press a thousand times while its entries
// change: every replaced icon bitmap is given back, and the program holds no more bitmaps,
// icons, menus or windows than before.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/additions.h"
#include "form1_ids.h"
#include "gui_cycles.h"
#include "gui_usage.h"
#include "launcher_files.h"
#include "launcher_submenu_driver.h"
#include "running_copy.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/prefix_kind.h"
#include "support/tray_icon_probe.h"

namespace faults {
namespace {

using std::chrono::milliseconds;

constexpr int kCycles = 1000;

// Eight registered programs; the second list keeps the first six and names other files
// for the last two, so that every rewrite between presses replaces two icons (each load
// is a shell call of tens of milliseconds under Wine: more would only make the run long).
std::string Entries(const std::wstring& folder, bool second) {
    std::string bytes;
    for (int slot = 0; slot < 8; ++slot) {
        const std::wstring file = folder + (second && slot >= 6 ? L"\\q" : L"\\p") + std::to_wstring(slot) + L".exe";
        bytes += "entry" + std::to_string(slot) + "\r\n" + std::string(file.begin(), file.end()) + "\r\n";
    }
    return bytes;
}

TEST(MenuIcons, AThousandRightPressesWithTheSubmenuOpenedAndItsEntriesChangingLeakNothing) {
    if (!core::kProgramIconsInMenu) GTEST_SKIP() << "built without program icons in the menu";
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring folder = app->folder();
    for (int slot = 0; slot < 8; ++slot)
        for (const wchar_t* stem : {L"\\p", L"\\q"})
            ASSERT_TRUE(::CopyFileW(L"C:\\windows\\notepad.exe", (folder + stem + std::to_wstring(slot) + L".exe").c_str(),
                                    FALSE));
    const std::string lists[2] = {Entries(folder, false), Entries(folder, true)};
    const std::optional<GuiCounter> counter = GuiCounter::LoadInto(app->process(), folder);
    ASSERT_TRUE(counter);
    const std::optional<GuiUsage> withoutIcons = counter->Read();
    ASSERT_TRUE(withoutIcons);

    const auto cycle = [&](int i) {
        if (!WriteBytes(folder + L"\\Data.dat", lists[i % 2])) {
            ADD_FAILURE() << "could not rewrite Data.dat (cycle " << i << ")";
            return false;
        }
        e2e::PostTrayCallback(app->form1(), WM_RBUTTONDOWN);
        HWND menu = nullptr;
        if (!WaitBriefly([&] { return (menu = e2e::WaitForPopupMenu(app->pid(), milliseconds{0})) != nullptr; },
                         milliseconds{10000})) {
            ADD_FAILURE() << "no popup menu opened (cycle " << i << ")";
            return false;
        }
        if (!launcher_e2e::OpenLauncherSubmenu(app->pid(), menu)) {
            ADD_FAILURE() << "the launcher submenu did not open (cycle " << i << ")";
            return false;
        }
        // One Escape for each level; the menu loop takes them in turn.
        e2e::PressMenuKey(menu, VK_ESCAPE);
        e2e::PressMenuKey(menu, VK_ESCAPE);
        if (WaitBriefly([&] { return !AnyPopupMenuOf(app->pid()); }, milliseconds{2000})) return true;
        return e2e::DismissPopupMenus(app->pid());
    };
    CycleFigures figures;
    // The warm-up ends on the first list, which the thousand cycles end on too.
    ASSERT_TRUE(RunCycles(*counter, 20, kCycles, cycle, figures));

    // The icons did load: each item holds a bitmap.
    const auto bitmaps = app->ReadMenuBitmaps();
    ASSERT_TRUE(bitmaps);
    for (unsigned slot = 0; slot < 8; ++slot) EXPECT_NE((*bitmaps).at(IDM_ADRESS_0 + slot).handle, 0u) << slot;
    std::printf("before the first icons: %s\n", withoutIcons->Describe().c_str());
    ExpectNothingLeaked("launcher submenu with icons", figures);
    // Every replaced bitmap given back, to the one. The counter reads the GDI table through
    // the 32-bit PEB, which a process under WoW64 does not fill (its GDI count reads -1).
    if (e2e::RunsUnderWow64()) {
        std::printf("under WoW64 the GDI table cannot be read: the bitmaps are compared in the 32-bit prefix\n");
    } else {
        ASSERT_GE(figures.before.gdi, 0) << "the GDI table could not be read";
        EXPECT_EQ(figures.after.bitmaps, figures.before.bitmaps);
    }
}

}  // namespace
}  // namespace faults
