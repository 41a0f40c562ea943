#include "platform/fatal_error.h"

#include "core/prompts.h"

namespace platform {

void ReportUnexpectedError(HWND owner) noexcept {
    // Shown without going through anything that might throw again.
    ::MessageBoxW(owner, L"予期しないエラーが発生しました。", core::kProgramTitle.data(),
                  MB_OK | MB_ICONERROR);
}

}  // namespace platform
