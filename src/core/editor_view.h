// An editor window as its platform-free logic sees it. The logic reads and sets the texts
// of the window's controls, which the user may change at any time, and closes the window;
// the window maps each Control to one of its own controls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/window_ref.h"

namespace core {

template <typename Control>
class EditorView {
public:
    virtual ~EditorView() = default;

    // The window, as the owner of the logic's prompts.
    virtual WindowRef Window() const = 0;
    // What the control shows; for a list, its selected line, empty when none is.
    virtual std::wstring Text(Control control) const = 0;
    virtual void SetText(Control control, std::wstring_view text) = 0;
    // The lines a list shows, in order, none selected.
    virtual void SetLines(Control control, const std::vector<std::wstring>& lines) = 0;
    // Closes the window; the logic's state stays until the window is opened again.
    virtual void Close() = 0;
};

}  // namespace core
