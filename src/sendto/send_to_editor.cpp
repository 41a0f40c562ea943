#include "sendto/send_to_editor.h"

#include "sendto/win32_send_to_shell.h"

namespace sendto {

void ShowSendToEditor(HINSTANCE instance, core::Prompts& prompts, Form3::MainWindow mainWindow) {
    // One window object for the life of the process; its window comes and goes. It is
    // made on first use, so the prompts and the main window it was given outlive it in use.
    static Win32SendToShell shell;
    static Form3 form3(prompts, shell, std::move(mainWindow));
    form3.Show(instance);
}

}  // namespace sendto
