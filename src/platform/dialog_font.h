// The font of every dialog and editor window: Japanese UI text at 9 points.
#pragma once

#include <windows.h>

namespace platform {

inline constexpr wchar_t kDialogFontName[] = L"MS UI Gothic";
inline constexpr WORD kDialogFontPoints = 9;

}  // namespace platform
