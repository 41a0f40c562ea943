// Top-level windows of another program, for the tests of the setting-change broadcast:
// this test process plays that program, on a thread of its own for each object.
#pragma once

#include <windows.h>

#include <atomic>

#include "support/owners.h"

namespace commands_e2e {

// A window whose thread answers every message at once; it counts the broadcasts that
// announce a change of the screen saver's active flag.
class AnsweringWindow {
public:
    AnsweringWindow();
    ~AnsweringWindow();
    AnsweringWindow(const AnsweringWindow&) = delete;
    AnsweringWindow& operator=(const AnsweringWindow&) = delete;

    bool made() const { return made_; }
    // WM_SETTINGCHANGE messages with SPI_SETSCREENSAVEACTIVE so far.
    int screenSaverChanges() const { return changes_.load(); }

private:
    static DWORD WINAPI Run(void* self);

    std::atomic<int> changes_{0};
    HWND hwnd_ = nullptr;
    bool made_ = false;
    e2e::UniqueKernelHandle ready_;
    e2e::UniqueKernelHandle thread_;
};

// Two windows whose thread stops taking messages as soon as they exist, as the thread of
// a busy or stuck program does. It takes up its work again, and ends, with this object.
class SilentWindows {
public:
    SilentWindows();
    ~SilentWindows();
    SilentWindows(const SilentWindows&) = delete;
    SilentWindows& operator=(const SilentWindows&) = delete;

    bool made() const { return made_; }

private:
    static DWORD WINAPI Run(void* self);

    bool made_ = false;
    e2e::UniqueKernelHandle ready_;
    e2e::UniqueKernelHandle release_;
    e2e::UniqueKernelHandle thread_;
};

}  // namespace commands_e2e
