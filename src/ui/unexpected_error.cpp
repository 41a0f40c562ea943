#include "ui/unexpected_error.h"

#include "core/prompts.h"
#include "ui/ui_texts.h"

namespace ui {

void ReportUnexpectedError(HWND owner) noexcept {
    // Shown without going through anything that might throw again.
    ::MessageBoxW(owner, kUnexpectedErrorText.data(), core::kProgramTitle.data(),
                  MB_OK | MB_ICONERROR);
}

}  // namespace ui
