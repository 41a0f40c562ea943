#include "run_measurement.h"

#include "bench_folders.h"
#include "process_view.h"
#include "stopwatch.h"
#include "target_process.h"

namespace bench {

namespace {

constexpr DWORD kPollMs = 1;
constexpr UINT kTrayCallback = 0x200;  // WM_MOUSEMOVE, as the shell posts it for icon 1
constexpr WPARAM kIconId = 1;
constexpr LPARAM kRightPress = 0x204;  // WM_RBUTTONDOWN

// Polls every millisecond until the icon is registered; its owner window, or nullptr.
HWND WaitForIcon(const TargetProcess& target, const Stopwatch& clock, unsigned timeoutMs,
                 std::wstring& why) {
    for (;;) {
        if (const HWND owner = IconOwnerOf(target.pid())) return owner;
        if (!target.StaysRunningFor(kPollMs)) {
            why = L"the target ended before its icon was registered";
            return nullptr;
        }
        if (clock.ElapsedMs() > timeoutMs) {
            why = L"no icon was registered within " + std::to_wstring(timeoutMs) + L" ms";
            return nullptr;
        }
    }
}

// Escape until the popup has gone, then until the target is back in its message loop.
bool DismissPopup(const TargetProcess& target, HWND owner, unsigned timeoutMs) {
    const Stopwatch clock;
    while (const HWND menu = VisiblePopupMenuOf(target.pid())) {
        ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);  // the menu loop takes its thread's keys
        if (!target.StaysRunningFor(20) || clock.ElapsedMs() > timeoutMs) return false;
    }
    return WaitUntilIdle(owner);
}

// Posts the right press the shell would post and times it until the popup is visible.
std::optional<double> TimePopup(const TargetProcess& target, HWND owner, unsigned timeoutMs,
                                std::wstring& why) {
    if (!WaitUntilIdle(owner)) {
        why = L"the target did not answer before the right press";
        return std::nullopt;
    }
    const Stopwatch clock;
    if (!::PostMessageW(owner, kTrayCallback, kIconId, kRightPress)) {
        why = L"the right press could not be posted";
        return std::nullopt;
    }
    for (;;) {
        if (VisiblePopupMenuOf(target.pid())) break;
        if (!target.StaysRunningFor(kPollMs)) {
            why = L"the target ended after the right press";
            return std::nullopt;
        }
        if (clock.ElapsedMs() > timeoutMs) {
            why = L"no popup menu became visible within " + std::to_wstring(timeoutMs) + L" ms";
            return std::nullopt;
        }
    }
    const double elapsed = clock.ElapsedMs();
    if (!DismissPopup(target, owner, timeoutMs)) {
        why = L"the popup menu did not close on Escape";
        return std::nullopt;
    }
    return elapsed;
}

}  // namespace

std::optional<RunSample> MeasureRun(const std::wstring& exe, const RunSettings& settings,
                                    std::wstring& why) {
    RunSample sample;
    const Stopwatch clock;
    DWORD error = 0;
    TargetProcess target = TargetProcess::Start(exe, error);
    if (!target) {
        why = L"CreateProcessW failed with error " + std::to_wstring(error);
        return std::nullopt;
    }
    const HWND owner = WaitForIcon(target, clock, settings.startTimeoutMs, why);
    if (!owner) return std::nullopt;
    sample.startupMs = clock.ElapsedMs();

    MemoryFigures memory;
    if (!target.StaysRunningFor(settings.settleMs) || !ReadMemory(target.handle(), memory)) {
        why = L"the target's memory could not be read after it settled";
        return std::nullopt;
    }
    sample.workingSetMb = memory.workingSetMb;
    sample.pagefileMb = memory.pagefileMb;

    const ThreadTimes before = CpuTimesOfThreads(target.pid());
    if (before.empty() || !target.StaysRunningFor(settings.idleCpuMs)) {
        why = L"the target's threads could not be read, or it ended while idle";
        return std::nullopt;
    }
    sample.idleCpuMs = CpuMsBetween(before, CpuTimesOfThreads(target.pid()));

    const std::wstring folder = FolderOf(exe);
    // The first popup of a process also pays for what the window system sets up once;
    // the later ones show what a press costs with each Data.dat.
    const auto first = TimePopup(target, owner, settings.popupTimeoutMs, why);
    if (!first) return std::nullopt;
    sample.popupFirstMs = *first;
    const auto normal = TimePopup(target, owner, settings.popupTimeoutMs, why);
    if (!normal) return std::nullopt;
    sample.popupNormalMs = *normal;

    if (!SwitchToBigDataFile(folder)) {
        why = L"cannot put the random Data.dat in place in " + folder;
        return std::nullopt;
    }
    const auto big = TimePopup(target, owner, settings.popupTimeoutMs, why);
    const bool restored = SwitchToNormalDataFile(folder);
    if (!big) return std::nullopt;
    if (!restored) {
        why = L"cannot put the normal Data.dat back in " + folder;
        return std::nullopt;
    }
    sample.popupBigMs = *big;

    target.Stop(owner);
    return sample;
}

}  // namespace bench
