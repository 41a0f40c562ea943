// The system's own wording for an error code, for the second line of a failure message.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The text FormatMessageW gives for the code, without its trailing line break; the
// code in figures when the system has no text for it.
std::wstring SystemErrorText(DWORD code);

}  // namespace platform
