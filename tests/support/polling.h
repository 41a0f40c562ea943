// Waiting for something that another process does: poll with a timeout, never a bare sleep.
#pragma once

#include <windows.h>

#include <chrono>

namespace e2e {

using std::chrono::milliseconds;

inline constexpr milliseconds kDefaultTimeout{10000};
inline constexpr milliseconds kPollInterval{20};

// True as soon as condition() is; false if it was still false after timeout.
template <typename Condition>
bool WaitUntil(Condition condition, milliseconds timeout = kDefaultTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        ::Sleep(static_cast<DWORD>(kPollInterval.count()));
    }
}

// True if condition() held at every look during the whole period ("nothing happens").
template <typename Condition>
bool StaysTrue(Condition condition, milliseconds period) {
    return !WaitUntil([&] { return !condition(); }, period);
}

}  // namespace e2e
