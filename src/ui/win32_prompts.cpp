#include "ui/win32_prompts.h"

#include <windows.h>

#include <string>

#include "platform/window_ref_cast.h"
#include "ui/input_box.h"
#include "ui/open_file_dialog.h"

namespace ui {

void Win32Prompts::ShowMessage(core::WindowRef owner, std::wstring_view text,
                               core::MessageIcon icon, std::wstring_view title) {
    const UINT style = MB_OK | (icon == core::MessageIcon::Error ? MB_ICONERROR : 0);
    const std::wstring textZ(text);
    const std::wstring titleZ(title);
    // The answer of an OK-only box carries nothing.
    ::MessageBoxW(platform::ToHwnd(owner), textZ.c_str(), titleZ.c_str(), style);
}

std::wstring Win32Prompts::AskText(core::WindowRef owner, std::wstring_view prompt,
                                   std::wstring_view title) {
    return ShowInputBox(platform::ToHwnd(owner), prompt, title);
}

std::optional<std::wstring> Win32Prompts::ChooseFileToOpen(core::WindowRef owner,
                                                           std::wstring_view filter,
                                                           core::OpenDialogMemory& memory) {
    return ShowOpenFileDialog(platform::ToHwnd(owner), filter, memory.lastFile);
}

}  // namespace ui
