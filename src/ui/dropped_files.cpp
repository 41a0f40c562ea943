#include "ui/dropped_files.h"

#include "platform/file_paths.h"
#include "platform/shortcut_target.h"

namespace ui {

std::optional<core::DroppedItem> DroppedItemAt(const std::wstring& path) {
    using Kind = core::DroppedItem::Kind;
    // A folder is one whatever its name ends in.
    if (platform::IsFolder(path)) return core::DroppedItem{Kind::Folder, path};
    // A name without a file is a file still, as the Open dialog takes a typed name.
    if (!platform::IsShortcutName(path)) return core::DroppedItem{Kind::File, path};
    auto target = platform::ShortcutTarget(path);
    if (!target) return std::nullopt;
    const Kind kind = platform::IsFolder(*target) ? Kind::Folder : Kind::File;
    return core::DroppedItem{kind, std::move(*target)};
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

}  // namespace ui
