#include "platform/win32_prompts.h"

#include <windows.h>

#include <string>

namespace platform {

void Win32Prompts::ShowMessage(core::WindowRef owner, std::wstring_view text,
                               core::MessageIcon icon, std::wstring_view title) {
    const UINT style = MB_OK | (icon == core::MessageIcon::Error ? MB_ICONERROR : 0);
    const std::wstring textZ(text);
    const std::wstring titleZ(title);
    // The answer of an OK-only box carries nothing.
    ::MessageBoxW(reinterpret_cast<HWND>(owner), textZ.c_str(), titleZ.c_str(), style);
}

}  // namespace platform
