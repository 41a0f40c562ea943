// Files dropped on a window (WM_DROPFILES): what the drop handle holds, and the handle
// given back when the owner goes.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

#include "core/dropped_item.h"

namespace ui {

// What a dropped name stands for: a folder or a file, a shortcut followed to its target.
// Nothing for a shortcut that cannot be followed (its target gone, or no file at all), and
// nothing for what the editors could never use: a path longer than a program's start takes
// (platform::kLongestProgramPathChars), a shortcut whose target is another shortcut. Looks
// at the files with critical-error boxes off.
std::optional<core::DroppedItem> DroppedItemAt(const std::wstring& path);

class DroppedFiles {
public:
    explicit DroppedFiles(HDROP drop) noexcept : drop_(drop) {}
    ~DroppedFiles() {
        if (drop_) ::DragFinish(drop_);
    }
    DroppedFiles(const DroppedFiles&) = delete;
    DroppedFiles& operator=(const DroppedFiles&) = delete;

    // Where it was dropped, in the client coordinates of the window it was dropped on;
    // nothing when it landed outside the client area (on the title bar or the border).
    std::optional<POINT> ClientPoint() const;
    // The first of the dropped names, as the window takes it; of several, only the first
    // counts.
    std::optional<core::DroppedItem> FirstItem() const;

private:
    HDROP drop_;
};

}  // namespace ui
