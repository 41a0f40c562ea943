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
constexpr double kNoSubmenuMs = 3000;  // the submenu opens in milliseconds where there is one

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

// One Escape for each open level, then until they have gone: an Escape more would wait in
// the queue and close the next menu at once.
bool DismissLevels(const TargetProcess& target, HWND owner, unsigned timeoutMs) {
    const Stopwatch clock;
    while (const int levels = VisiblePopupMenuCountOf(target.pid())) {
        const HWND menu = VisiblePopupMenuOf(target.pid());
        for (int i = 0; menu && i < levels; ++i) ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        const Stopwatch wait;
        while (VisiblePopupMenuCountOf(target.pid()) > 0 && wait.ElapsedMs() < 1000)
            if (!target.StaysRunningFor(kPollMs)) return false;
        if (clock.ElapsedMs() > timeoutMs) return false;
    }
    return WaitUntilIdle(owner);
}

// With the popup open: Down to "ソフトの起動", the fourth item a key lands on, then Right,
// timed from the Right until the submenu's window shows. Nothing, with `why` empty, if no
// second menu came within kNoSubmenuMs (a target without that submenu).
std::optional<double> TimeSubmenu(const TargetProcess& target, HWND owner, unsigned timeoutMs,
                                  std::wstring& why) {
    if (!WaitUntilIdle(owner)) {
        why = L"the target did not answer before the right press";
        return std::nullopt;
    }
    if (!::PostMessageW(owner, kTrayCallback, kIconId, kRightPress)) {
        why = L"the right press could not be posted";
        return std::nullopt;
    }
    HWND menu = nullptr;
    const Stopwatch toPopup;
    while (!(menu = VisiblePopupMenuOf(target.pid()))) {
        if (!target.StaysRunningFor(kPollMs) || toPopup.ElapsedMs() > timeoutMs) {
            why = L"no popup menu became visible for the submenu";
            return std::nullopt;
        }
    }
    for (int i = 0; i < 4; ++i) ::PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    if (!WaitUntilIdle(owner)) {
        why = L"the target did not answer in its menu";
        return std::nullopt;
    }
    const Stopwatch clock;
    ::PostMessageW(menu, WM_KEYDOWN, VK_RIGHT, 0);
    std::optional<double> elapsed;
    for (;;) {
        if (VisiblePopupMenuCountOf(target.pid()) >= 2) {
            elapsed = clock.ElapsedMs();
            break;
        }
        if (!target.StaysRunningFor(kPollMs)) {
            why = L"the target ended while its submenu opened";
            return std::nullopt;
        }
        if (clock.ElapsedMs() > kNoSubmenuMs) break;  // a target without this submenu
    }
    if (!DismissLevels(target, owner, timeoutMs)) {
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

    if (settings.openLauncherSubmenu) {
        why.clear();
        const auto first = TimeSubmenu(target, owner, settings.popupTimeoutMs, why);
        if (!first && !why.empty()) return std::nullopt;
        const auto later = first ? TimeSubmenu(target, owner, settings.popupTimeoutMs, why) : std::nullopt;
        if (first && !later) {
            if (why.empty()) why = L"the launcher submenu opened once only";
            return std::nullopt;
        }
        if (first) {
            sample.submenuFirstMs = *first;
            sample.submenuLaterMs = *later;
            MemoryFigures after;
            if (!ReadMemory(target.handle(), after)) {
                why = L"the target's memory could not be read after its submenu opened";
                return std::nullopt;
            }
            sample.workingSetAfterSubmenuMb = after.workingSetMb;
            sample.pagefileAfterSubmenuMb = after.pagefileMb;
        }
    }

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
