#include "platform/fatal_error.h"

#include "core/prompts.h"
#include "platform/platform_texts.h"

namespace platform {

void ReportUnexpectedError(HWND owner) noexcept {
    // Shown without going through anything that might throw again.
    ::MessageBoxW(owner, kUnexpectedErrorText.data(), core::kProgramTitle.data(),
                  MB_OK | MB_ICONERROR);
}

}  // namespace platform
