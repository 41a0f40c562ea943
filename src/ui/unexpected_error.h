// The report for a fault that no handler expected.
#pragma once

#include <windows.h>

namespace ui {

void ReportUnexpectedError(HWND owner) noexcept;

}  // namespace ui
