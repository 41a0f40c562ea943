// Start-up: the guard against a second copy, the main window, the message loop.
#include <windows.h>

#include <objbase.h>

#include "platform/modeless_windows.h"
#include "platform/single_instance.h"
#include "platform/win32_prompts.h"
#include "platform/win32_system.h"
#include "shell/form1.h"

namespace {

// The shell's folder picker and shortcut object need COM on this thread.
class ComScope {
public:
    ComScope() : ok_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (ok_) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool ok_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::Win32Prompts prompts;

    // Before anything else, so a second copy registers nothing and touches nothing.
    platform::SingleInstance guard;
    if (!guard.Acquire()) {
        prompts.ShowMessage(core::WindowRef::None, L"すでに起動されています",
                            core::MessageIcon::Error, L"重複起動を防ぎます");
        return 0;
    }

    const ComScope com;
    platform::Win32System system;
    shell::Form1 form1(prompts, system);
    if (!form1.Create(instance)) return 1;
    form1.Load();

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (platform::HandleModelessWindowMessage(msg)) continue;  // an editor's keyboard
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
