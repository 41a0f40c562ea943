#include "platform/dropped_files.h"

#include "platform/shortcut_target.h"

namespace platform {

std::optional<core::DroppedItem> DroppedItemAt(const std::wstring& path) {
    std::wstring target = path;
    const bool shortcut = IsShortcutName(path);
    if (shortcut) {
        auto followed = ShortcutTarget(path);
        if (!followed) return std::nullopt;
        target = std::move(*followed);
    }
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && shortcut) return std::nullopt;  // leads nowhere
    // A name without a file is a file still, as the Open dialog takes a typed name.
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return core::DroppedItem{folder ? core::DroppedItem::Kind::Folder : core::DroppedItem::Kind::File,
                             std::move(target)};
}

std::optional<POINT> DroppedFiles::ClientPoint() const {
    POINT point{};
    if (!::DragQueryPoint(drop_, &point)) return std::nullopt;
    return point;
}

std::optional<core::DroppedItem> DroppedFiles::FirstItem() const {
    const UINT chars = ::DragQueryFileW(drop_, 0, nullptr, 0);
    if (chars == 0) return std::nullopt;  // no names at all
    std::wstring name(chars + 1, L'\0');
    const UINT copied = ::DragQueryFileW(drop_, 0, name.data(), chars + 1);
    name.resize(copied);
    if (name.empty()) return std::nullopt;
    return DroppedItemAt(name);
}

}  // namespace platform
