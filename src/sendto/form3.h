// The Send To editor window: a modeless dialog made from its layout table. It lives on
// its own (owned by a hidden window of its own, so it has no taskbar button and outlives
// the main window) and counts as a window the process lives for.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/prompts.h"
#include "platform/dialog_class.h"
#include "platform/unique_handle.h"
#include "platform/window_ref_cast.h"
#include "sendto/form3_logic.h"
#include "sendto/send_to_shell.h"

namespace sendto {

class Form3 : public platform::DialogBase<Form3> {
public:
    // The main window while it is loaded, null once it is gone.
    using MainWindow = std::function<HWND()>;

    Form3(core::Prompts& prompts, SendToShell& shell, MainWindow mainWindow)
        : logic_(prompts, shell), mainWindow_(std::move(mainWindow)) {}
    ~Form3();
    Form3(const Form3&) = delete;
    Form3& operator=(const Form3&) = delete;

    // Loads and shows the window when it is not loaded; brings an open one to the front
    // as it is.
    void Show(HINSTANCE instance);

private:
    friend class platform::DialogBase<Form3>;
    INT_PTR HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    void OnLoad();
    void OnCommand(int id);
    void OnCommand1();
    void OnAdd(int textBoxId);
    void OnCommand4();
    void OnCommand5();

    void FillFileList();
    core::WindowRef Self() const noexcept { return platform::ToWindowRef(hwnd_); }
    // Whether the window that started a handler is still the one loaded: a handler that
    // waited in the folder picker may find it closed, or closed and opened again.
    bool StillLoaded(unsigned load) const noexcept { return hwnd_ && load == loads_; }

    Form3Logic logic_;
    MainWindow mainWindow_;
    platform::UniqueWindow owner_;  // hidden; keeps the window out of the taskbar
    unsigned loads_ = 0;
};

}  // namespace sendto
