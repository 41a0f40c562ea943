// The prompts as real Windows dialogs.
#pragma once

#include "core/prompts.h"

namespace ui {

class Win32Prompts final : public core::Prompts {
public:
    void ShowMessage(core::WindowRef owner, std::wstring_view text, core::MessageIcon icon,
                     std::wstring_view title) override;
    std::wstring AskText(core::WindowRef owner, std::wstring_view prompt,
                         std::wstring_view title) override;
    std::optional<std::wstring> ChooseFileToOpen(core::WindowRef owner, std::wstring_view filter,
                                                 core::OpenDialogMemory& memory) override;
};

}  // namespace ui
