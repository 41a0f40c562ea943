// The launcher submenu as the main window shows it: Data.dat, the captions its Adress items
// show, the paths they start.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/prompts.h"
#include "core/system.h"
#include "launcher/launcher_slots.h"
#include "launcher/win32/menu_icon_cache.h"
#include "launcher/win32/win32_launcher_storage.h"

namespace launcher {

class LauncherSubmenu {
public:
    LauncherSubmenu() = default;
    LauncherSubmenu(const LauncherSubmenu&) = delete;
    LauncherSubmenu& operator=(const LauncherSubmenu&) = delete;

    // The menu that holds the Adress items, which show what the menu resource has until
    // the first reload. The menu stays the window's.
    void Attach(HMENU menu);

    // Reads Data.dat again and shows its names in the items.
    void Reload();

    // Shows each entry's program icon, at size × size pixels, beside its caption as last
    // reloaded; loads only the icons of entries whose file changed since the last time.
    void ShowIcons(int size);

    // The click of Adress(index).
    void Start(core::Prompts& prompts, core::System& system, core::WindowRef owner,
               std::int16_t index) const;

    // The file the launcher editor edits.
    LauncherStorage& storage() noexcept { return storage_; }

private:
    Win32LauncherStorage storage_;  // Data.dat beside the exe
    LauncherSlots list_;            // the captions and paths as last read
    SlotNames shownCaptions_;       // what the items show now
    MenuIconCache icons_;           // the bitmaps the items show; they outlive the menu's use
    HMENU menu_ = nullptr;
};

}  // namespace launcher
