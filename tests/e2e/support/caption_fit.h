// Whether the controls of a window show their whole captions in the program's dialog font.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// One line for each static text, button or frame of the window whose caption does not fit
// inside it as the control draws it (a static text wraps; a line below its foot is lost).
std::vector<std::string> CaptionsCutOff(HWND window);

}  // namespace e2e
