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
    MenuIconCache() = default;
    MenuIconCache(const MenuIconCache&) = delete;
    MenuIconCache& operator=(const MenuIconCache&) = delete;

    // Gives each Adress item of menu (found by command, in its submenus too) the icon of
    // its entry's program at size × size pixels, or none. An item whose file, last write
    // and size are as at the last call keeps its bitmap without its icon being loaded
    // again; a bitmap is deleted only once its item shows the next one.
    void Refresh(HMENU menu, const LauncherSlots& list, int size);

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
    static std::optional<Source> SourceOf(const std::wstring& caption, const std::wstring& path, int size);

    std::array<Slot, kSlotCount> slots_;
};

}  // namespace launcher
