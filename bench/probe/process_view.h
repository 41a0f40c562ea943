// What the probe sees of a target process from outside it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

namespace bench {

// The window of the process that owns notification icon 1, or nullptr while there is none:
// the shell accepts a NIM_MODIFY that changes nothing only for an icon it holds.
HWND IconOwnerOf(DWORD pid);

// The visible popup menu window (#32768) of the process, or nullptr.
HWND VisiblePopupMenuOf(DWORD pid);
// How many popup menu windows of the process are visible (one per open level).
int VisiblePopupMenuCountOf(DWORD pid);

// CPU time (kernel + user, in 100 ns units) of each thread of the process, by thread id.
// GetProcessTimes on another process is not usable under Wine; GetThreadTimes is.
using ThreadTimes = std::map<DWORD, std::uint64_t>;
ThreadTimes CpuTimesOfThreads(DWORD pid);
// CPU time the threads used between two readings, in milliseconds; a thread that is new
// in `later` counts from zero.
double CpuMsBetween(const ThreadTimes& earlier, const ThreadTimes& later);

struct MemoryFigures {
    double workingSetMb = 0;
    double pagefileMb = 0;  // PrivateUsage reads 0 under Wine; this stands in for it
};
bool ReadMemory(HANDLE process, MemoryFigures& figures);

// True once the window's thread has handled a message sent now, that is, it is back in
// its message loop with nothing queued before it.
bool WaitUntilIdle(HWND window, UINT timeoutMs = 5000);

}  // namespace bench
