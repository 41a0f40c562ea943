// Whether the controls of a window show their whole captions in the program's dialog font.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// One line for each static text, button or frame of the window whose caption does not fit
// inside it as the control draws it (a static text wraps; a line below its foot is lost),
// in the dialog font for dpi (0: the screen's).
std::vector<std::string> CaptionsCutOff(HWND window, int dpi = 0);

}  // namespace e2e
