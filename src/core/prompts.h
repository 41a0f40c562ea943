// The modal conversations a handler has with the user. Win32 implements them;
// tests hand in a recording fake.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/program_identity.h"
#include "core/window_ref.h"

namespace core {

enum class MessageIcon { None, Error };

// What one window's Open dialog keeps between uses while the window is open: the
// dialog starts from the file chosen last. Each window holds its own.
struct OpenDialogMemory {
    std::wstring lastFile;  // empty until a file has been chosen
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A box with an OK button only; its answer means nothing.
    virtual void ShowMessage(WindowRef owner, std::wstring_view text, MessageIcon icon,
                             std::wstring_view title = kProgramTitle) = 0;

    // A modal box with the prompt, an empty edit field, OK and Cancel. Gives the typed
    // text; Cancel gives the empty text, which is deliberately the same answer as OK on
    // an empty field: no caller treats the two differently.
    virtual std::wstring AskText(WindowRef owner, std::wstring_view prompt,
                                 std::wstring_view title) = 0;

    // The system's Open dialog. filter is "description|patterns|description|patterns...",
    // the first pair selected; the file need not exist. Gives the chosen full path and
    // stores it in memory; nothing on Cancel or when the dialog fails, and memory then
    // keeps the file chosen before.
    virtual std::optional<std::wstring> ChooseFileToOpen(WindowRef owner, std::wstring_view filter,
                                                         OpenDialogMemory& memory) = 0;
};

}  // namespace core
