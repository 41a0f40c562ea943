#include "gui_cycles.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/popup_menu.h"
#include "support/process_windows.h"

namespace faults {

bool WaitBriefly(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        ::Sleep(1);
    }
}

HWND VisibleWindowOf(DWORD pid, const wchar_t* className, const wchar_t* caption) {
    for (const e2e::WindowFacts& w : e2e::VisibleWindowsOf(pid))
        if (w.className == className && w.text == caption) return w.hwnd;
    return nullptr;
}

bool AnyPopupMenuOf(DWORD pid) { return !e2e::VisiblePopupMenusOf(pid).empty(); }

bool RunCycles(const GuiCounter& counter, int warmUp, int cycles, const std::function<bool(int)>& cycle,
               CycleFigures& figures) {
    for (int i = 0; i < warmUp; ++i)
        if (!cycle(i)) return false;
    const std::optional<GuiUsage> before = counter.Read();
    if (!before) {
        ADD_FAILURE() << "could not count the program's objects";
        return false;
    }
    figures.before = *before;
    const auto started = std::chrono::steady_clock::now();
    for (figures.cycles = 0; figures.cycles < cycles; ++figures.cycles)
        if (!cycle(figures.cycles)) break;
    figures.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    const std::optional<GuiUsage> after = counter.Read();
    if (!after) {
        ADD_FAILURE() << "could not count the program's objects";
        return false;
    }
    figures.after = *after;
    return figures.cycles == cycles;
}

void ExpectNothingLeaked(const std::string& what, const CycleFigures& figures) {
    std::printf("%s: %d cycles in %lld ms\n  before: %s\n  after:  %s\n", what.c_str(), figures.cycles,
                static_cast<long long>(figures.took.count()), figures.before.Describe().c_str(),
                figures.after.Describe().c_str());
    EXPECT_LE(figures.after.gdi, figures.before.gdi + kGdiTolerance) << what;
    EXPECT_EQ(figures.after.windows, figures.before.windows) << what;
    EXPECT_EQ(figures.after.menus, figures.before.menus) << what;
    EXPECT_EQ(figures.after.icons, figures.before.icons) << what;
    EXPECT_LE(figures.after.workingSet, figures.before.workingSet + kWorkingSetTolerance) << what;
    EXPECT_LE(figures.after.pagefile, figures.before.pagefile + kCommittedTolerance) << what;
}

}  // namespace faults
