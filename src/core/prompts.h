// The modal conversations a handler has with the user. Win32 implements them;
// tests hand in a recording fake.
#pragma once

#include <string>
#include <string_view>

#include "core/window_ref.h"

namespace core {

enum class MessageIcon { None, Error };

// The title a message box shows when it is given none of its own.
inline constexpr std::wstring_view kProgramTitle = L"ぽこ丸Ver1.0.0";

class Prompts {
public:
    virtual ~Prompts() = default;

    // A box with an OK button only; its answer means nothing.
    virtual void ShowMessage(WindowRef owner, std::wstring_view text, MessageIcon icon,
                             std::wstring_view title = kProgramTitle) = 0;
};

}  // namespace core
