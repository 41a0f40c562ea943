#include "platform/win32_prompts.h"

#include <windows.h>

#include <string>

#include "platform/input_box.h"
#include "platform/open_file_dialog.h"
#include "platform/window_ref_cast.h"

namespace platform {

void Win32Prompts::ShowMessage(core::WindowRef owner, std::wstring_view text,
                               core::MessageIcon icon, std::wstring_view title) {
    const UINT style = MB_OK | (icon == core::MessageIcon::Error ? MB_ICONERROR : 0);
    const std::wstring textZ(text);
    const std::wstring titleZ(title);
    // The answer of an OK-only box carries nothing.
    ::MessageBoxW(ToHwnd(owner), textZ.c_str(), titleZ.c_str(), style);
}

std::wstring Win32Prompts::AskText(core::WindowRef owner, std::wstring_view prompt,
                                   std::wstring_view title) {
    return ShowInputBox(ToHwnd(owner), prompt, title);
}

std::optional<std::wstring> Win32Prompts::ChooseFileToOpen(core::WindowRef owner,
                                                           std::wstring_view filter,
                                                           core::OpenDialogMemory& memory) {
    return ShowOpenFileDialog(ToHwnd(owner), filter, memory.lastFile);
}

}  // namespace platform
