// The menu tree of ぽこ丸's main window as the inspector read it inside the program,
// and which of its menus the visible popup windows showed at that moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct MenuItem {
    std::wstring caption;  // empty for a separator
    bool separator = false;
    bool checked = false;
    bool disabled = false;
    bool isDefault = false;
    unsigned id = 0;
    std::uintptr_t submenuHandle = 0;  // identifies the submenu; meaningless outside the program
    std::vector<MenuItem> submenu;     // empty unless the item opens one
};

struct MenuSnapshot {
    int barItemCount = 0;
    std::wstring barCaption;           // the single item of the (never seen) menu bar
    std::uintptr_t popupHandle = 0;    // its submenu, which the tray menu shows
    std::vector<MenuItem> popup;       // the items of that submenu, with their submenus
    std::vector<std::uintptr_t> open;  // the menus that visible popup windows show

    // True if a visible popup window shows the tray menu itself.
    bool PopupIsOpen() const;
    // The item reached by captions from the top of the popup; nullptr if there is none.
    const MenuItem* Find(const std::vector<std::wstring>& captionPath) const;
};

// Parses the inspector's file; std::nullopt if it is malformed.
std::optional<MenuSnapshot> ParseMenuSnapshot(const std::wstring& text);

// One line per item, indented by level ("----" for a separator, "[x]" for a check
// mark): for failure messages and for comparing whole trees.
std::wstring Outline(const std::vector<MenuItem>& items);

// The inspector's escaping of texts undone (\\ \t \n \r).
std::wstring Unescaped(const std::wstring& text);
// Splits the inspector's file into its non-empty lines.
std::vector<std::wstring> Lines(const std::wstring& text);
// Splits a line at tabs.
std::vector<std::wstring> Fields(const std::wstring& line);

}  // namespace e2e
