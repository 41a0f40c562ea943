// The program icons the launcher items show, kept while their files stay as they were.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "launcher/launcher_slots.h"
#include "platform/unique_handle.h"

namespace launcher {

class MenuIconCache {
public:
    // The cache of the items of menu, which it gives the check-or-bitmap style: the icons go
    // in the check-mark column, as the system's own menus show them; a column of their own
    // beside it would also shift "*****" and the editor's item, which have none.
    explicit MenuIconCache(HMENU menu);
    MenuIconCache(const MenuIconCache&) = delete;
    MenuIconCache& operator=(const MenuIconCache&) = delete;

    // Gives each Adress item of the menu the icon of its entry's program at size × size
    // pixels, or none; captions are the items' as shown, paths what they start. An item
    // whose file, last write and size are as at the last call keeps its bitmap without its
    // icon being loaded again; a bitmap is deleted only once its item shows the next one.
    void Refresh(const MenuCaptions& captions, const LaunchPaths& paths, int size);

private:
    // What an item's bitmap was made from. A file replaced by another keeps its path and
    // may keep its last write time; its size and creation time tell the two apart too.
    struct Source {
        std::wstring file;  // where it was found (through Sysnative, for a 64-bit-only program)
        FILETIME written{};
        FILETIME created{};
        unsigned long long bytes = 0;
        int size = 0;
        bool operator==(const Source& other) const;
    };
    struct Slot {
        bool shown = false;            // the item shows what `source` says
        std::optional<Source> source;  // nothing: the item shows no icon
        platform::UniqueBitmap bitmap;
    };

    // The file an entry's icon comes from: none for an unregistered entry, a separator, an
    // empty or missing path, a folder and a network path.
    static std::optional<Source> SourceOf(const MenuCaption& caption, const std::wstring& path, int size);

    HMENU menu_;  // the window's, not ours
    std::array<Slot, kSlotCount> slots_;
};

}  // namespace launcher
