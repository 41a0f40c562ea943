#include "ui/dropped_files.h"

#include "platform/file_paths.h"
#include "platform/program_start.h"
#include "platform/shortcut_target.h"
#include "platform/thread_error_mode.h"

namespace ui {

namespace {

using Kind = core::DroppedItem::Kind;

std::optional<core::DroppedItem> NamedItem(const std::wstring& path) {
    // A folder is one whatever its name ends in.
    if (platform::IsFolder(path)) return core::DroppedItem{Kind::Folder, path};
    // A name without a file is a file still, as the Open dialog takes a typed name.
    if (!platform::IsShortcutName(path)) return core::DroppedItem{Kind::File, path};
    auto target = platform::ShortcutTarget(path);
    if (!target) return std::nullopt;
    const Kind kind = platform::IsFolder(*target) ? Kind::Folder : Kind::File;
    return core::DroppedItem{kind, std::move(*target)};
}

// Whether an editor could ever use the item. The launcher starts a file with
// StartProgramAt, which takes no longer path and starts no shortcut. A Send To entry is a
// shortcut to the item, whose target holds no more than MAX_PATH - 1 characters either;
// and one that leads to a second shortcut counts on the shell following a chain, which
// nothing promises. Refused here rather than left to fail when used.
bool CouldBeUsed(const core::DroppedItem& item) {
    if (item.path.size() > platform::kLongestProgramPathChars) return false;
    return item.kind == Kind::Folder || !platform::IsShortcutName(item.path);
}

}  // namespace

std::optional<core::DroppedItem> DroppedItemAt(const std::wstring& path) {
    // The user dropped a name, not asked for its drive: one without a medium fails the look
    // instead of asking for a disk.
    const platform::ThreadErrorMode quiet(SEM_FAILCRITICALERRORS);
    auto item = NamedItem(path);
    if (!item || !CouldBeUsed(*item)) return std::nullopt;
    return item;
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
