#include "launcher/win32/launcher_submenu.h"

#include <string>

#include "form1_ids.h"

namespace launcher {

void LauncherSubmenu::Attach(HMENU menu) {
    menu_ = menu;
    shownCaptions_.fill(std::wstring(kUnregisteredName));
}

void LauncherSubmenu::Reload() {
    LoadLauncherSlots(storage_, list_);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // Every right press reloads the list; items whose caption did not change are left
        // alone, which keeps the press-to-menu time close to that of a bare tray menu.
        if (shownCaptions_[i] == list_.captions[i]) continue;
        MenuCaption caption = MenuCaptionOf(list_.captions[i]);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        // The type too, so that an item turns back from a separator into text.
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.fType = caption.separator ? MFT_SEPARATOR : MFT_STRING;
        item.dwTypeData = caption.text.data();
        // By command: the items sit in a submenu of the menu.
        if (::SetMenuItemInfoW(menu_, IDM_ADRESS_0 + static_cast<UINT>(i), FALSE, &item))
            shownCaptions_[i] = list_.captions[i];
    }
}

void LauncherSubmenu::ShowIcons(int size) { icons_.Refresh(menu_, list_, size); }

void LauncherSubmenu::Start(core::Prompts& prompts, core::System& system, core::WindowRef owner,
                            std::int16_t index) const {
    StartLauncherEntry(prompts, system, owner, list_, index);
}

}  // namespace launcher
