/*
 * Observes another process from outside through the shell, the window list, thread times and
 * memory counters. Each call takes a fresh reading and keeps nothing, so callers poll the window
 * functions and pass two thread readings to CpuMsBetween. Windows are matched by process id, since
 * menus of other processes share the same class.
 */
#include "process_view.h"

#include <psapi.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include "platform/unique_handle.h"
#include "support/process_windows.h"

namespace bench {

namespace {

// With uFlags 0 no other field is marked as valid, so the icon stays as it is and the return value
// alone is the answer.
bool IconIsPresent(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = owner;
    data.uID = 1;
    data.uFlags = 0;
    return ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

HWND IconOwnerOf(DWORD pid) {
    for (const HWND hwnd : e2e::TopLevelHandlesOf(pid))
        if (IconIsPresent(hwnd)) return hwnd;
    return nullptr;
}

HWND VisiblePopupMenuOf(DWORD pid) {
    HWND menu = nullptr;
    // Passing the last menu found resumes the search behind it; starting from null again would
    // return the same window each time.
    while ((menu = ::FindWindowExW(nullptr, menu, L"#32768", nullptr)) != nullptr) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(menu, &owner);
        if (owner == pid && ::IsWindowVisible(menu)) return menu;
    }
    return nullptr;
}

int VisiblePopupMenuCountOf(DWORD pid) {
    int count = 0;
    HWND menu = nullptr;
    while ((menu = ::FindWindowExW(nullptr, menu, L"#32768", nullptr)) != nullptr) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(menu, &owner);
        if (owner == pid && ::IsWindowVisible(menu)) ++count;
    }
    return count;
}

// The snapshot covers the threads of the whole system, hence the filter on the owner. Threads that
// cannot be opened are left out, and an empty map is what MeasureRun takes as failure.
ThreadTimes CpuTimesOfThreads(DWORD pid) {
    ThreadTimes times;
    const platform::UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return times;
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more;
         more = ::Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != pid) continue;
        const platform::UniqueKernelHandle thread(
            ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
        FILETIME created{}, exited{}, kernel{}, user{};
        if (thread && ::GetThreadTimes(thread.get(), &created, &exited, &kernel, &user))
            times[entry.th32ThreadID] = Ticks(kernel) + Ticks(user);
    }
    return times;
}

// A thread going from 30000 to 80000 and a new one at 20000 give 70000 units, or 7 ms. Threads
// that ended before the later reading add nothing.
double CpuMsBetween(const ThreadTimes& earlier, const ThreadTimes& later) {
    std::uint64_t used = 0;
    for (const auto& [thread, total] : later) {
        const auto before = earlier.find(thread);
        const std::uint64_t start = before == earlier.end() ? 0 : before->second;
        // The values are unsigned, so a smaller later total, as when a thread id is reused, would
        // wrap to a huge number.
        if (total > start) used += total - start;
    }
    return static_cast<double>(used) / 10000.0;
}

bool ReadMemory(HANDLE process, MemoryFigures& figures) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof counters))
        return false;
    constexpr double kMb = 1024.0 * 1024.0;
    figures.workingSetMb = static_cast<double>(counters.WorkingSetSize) / kMb;
    figures.pagefileMb = static_cast<double>(counters.PagefileUsage) / kMb;
    return true;
}

// False on a timeout, and SMTO_ABORTIFHUNG gives up sooner if the thread is considered hung.
bool WaitUntilIdle(HWND window, UINT timeoutMs) {
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &ignored) != 0;
}

}  // namespace bench
