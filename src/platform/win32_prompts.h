// The prompts as real Windows dialogs.
#pragma once

#include "core/prompts.h"

namespace platform {

class Win32Prompts final : public core::Prompts {
public:
    void ShowMessage(core::WindowRef owner, std::wstring_view text, core::MessageIcon icon,
                     std::wstring_view title) override;
};

}  // namespace platform
