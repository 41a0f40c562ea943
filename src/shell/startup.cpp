// Start-up: the guard against a second copy, the main window, the message loop.
#include <windows.h>

#include "platform/modeless_windows.h"
#include "platform/single_instance.h"
#include "platform/win32_prompts.h"
#include "platform/win32_system.h"
#include "shell/form1.h"
#include "shell/shell_texts.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::Win32Prompts prompts;

    // Before anything else, so a second copy registers nothing and touches nothing.
    platform::SingleInstance guard;
    if (!guard.Acquire()) {
        prompts.ShowMessage(core::WindowRef::None, shell::kAlreadyRunningText,
                            core::MessageIcon::Error, shell::kAlreadyRunningTitle);
        return 0;
    }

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
