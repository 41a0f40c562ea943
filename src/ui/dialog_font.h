// The font of every dialog and editor window: Japanese UI text at 9 points.
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace ui {

inline constexpr wchar_t kDialogFontName[] = L"MS UI Gothic";
inline constexpr WORD kDialogFontPoints = 9;

// The dialog font for a window shown at that DPI, made as the dialog manager makes the
// font a template names. Null if the system refused it.
platform::UniqueFont MakeDialogFont(int dpi);

// A font's dialog base units, as the dialog manager derives them: the average width of
// the Latin letters and the character height, in pixels.
struct DialogBaseUnits {
    int x = 0, y = 0;
};
DialogBaseUnits BaseUnitsOf(HFONT font);

}  // namespace ui
