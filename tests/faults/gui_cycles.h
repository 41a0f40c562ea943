// Doing one thing to a running program many times and comparing what it holds before and
// after: the USER and GDI objects must come back to the same counts, the working set to
// within a small tolerance.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "gui_usage.h"

namespace faults {

// Wine keeps up to 64 cached device contexts (each with a region and a bitmap) and makes
// another when a paint finds all of them in use, which happens under load: seen +21 of
// each over a thousand editor openings on a busy machine, +0 on a quiet one. A leak of
// one object per cycle would be a thousand.
inline constexpr long kGdiTolerance = 3 * 64;
// The working set also counts the window surfaces of those cached device contexts and
// shared pages that Wine happens to touch (seen up to +4.5 MB under a parallel test run,
// +0.3 MB on a quiet machine), so it gets room; the memory the process itself committed
// (PagefileUsage, Wine's stand-in for private bytes) gets little.
inline constexpr SIZE_T kWorkingSetTolerance = 8 * 1024 * 1024;
inline constexpr SIZE_T kCommittedTolerance = 512 * 1024;

// Polls every millisecond, so that a thousand cycles of open-and-dismiss fit the budget.
bool WaitBriefly(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// The first visible top-level window of the process with that class and caption.
HWND VisibleWindowOf(DWORD pid, const wchar_t* className, const wchar_t* caption);
bool AnyPopupMenuOf(DWORD pid);

struct CycleFigures {
    GuiUsage before, after;
    int cycles = 0;
    std::chrono::milliseconds took{0};
};

// Runs `cycle` warmUp times (first uses fill caches that stay), reads the usage, runs it
// `cycles` times more (stopping early at a failure), and reads it again. Fails the test
// if a reading was impossible; the caller compares.
bool RunCycles(const GuiCounter& counter, int warmUp, int cycles, const std::function<bool(int)>& cycle,
               CycleFigures& figures);
// The checks every cycle test makes, and a line of figures for the report.
void ExpectNothingLeaked(const std::string& what, const CycleFigures& figures);

}  // namespace faults
