// The report for a fault that no handler expected.
#pragma once

#include <windows.h>

namespace platform {

void ReportUnexpectedError(HWND owner) noexcept;

}  // namespace platform
