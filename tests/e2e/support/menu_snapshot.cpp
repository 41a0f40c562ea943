/*
 * Turns the inspector's tab-separated text into a MenuSnapshot and lets tests search or print the
 * resulting tree. ParseMenuSnapshot cuts the text with Lines, each line with Fields, and undoes
 * the escaping of captions last, so a tab or newline inside a caption cannot be taken for a
 * delimiter. Find walks the finished tree by caption, while Outline renders it as indented text.
 */
#include "support/menu_snapshot.h"

#include <algorithm>
#include <cwchar>

namespace e2e {

std::wstring Unescaped(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (text[i] != L'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: two backslashes
        // followed by t give one backslash and a plain t, not a tab.
        switch (text[++i]) {
        case L't': out += L'\t'; break;
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        default: out += text[i];
        }
    }
    return out;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the end of the text; start then lands beyond it
        // and the loop stops.
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::wstring> Fields(const std::wstring& line) {
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(L'\t', start);
        // Empty fields are kept, so positions stay fixed: two tabs in a row yield an empty field,
        // and an empty line yields one empty field.
        fields.push_back(line.substr(start, tab == std::wstring::npos ? tab : tab - start));
        if (tab == std::wstring::npos) return fields;
        start = tab + 1;
    }
}

namespace {

std::uintptr_t HexValue(const std::wstring& text) {
    return static_cast<std::uintptr_t>(std::wcstoul(text.c_str(), nullptr, 16));
}

void OutlineInto(const std::vector<MenuItem>& items, int depth, std::wstring& out) {
    for (const MenuItem& item : items) {
        out += std::wstring(static_cast<std::size_t>(depth) * 2, L' ');
        if (item.separator) {
            out += L"----\n";
            continue;
        }
        if (item.checked) out += L"[x] ";
        out += item.caption;
        if (item.disabled) out += L" (disabled)";
        if (item.isDefault) out += L" (default)";
        out += L"\n";
        OutlineInto(item.submenu, depth + 1, out);
    }
}

}  // namespace

std::optional<MenuSnapshot> ParseMenuSnapshot(const std::wstring& text) {
    MenuSnapshot snapshot;
    // The item currently being filled at each depth, to hang the next level under.
    std::vector<std::vector<MenuItem>*> levels{&snapshot.popup};
    for (const std::wstring& line : Lines(text)) {
        // Fields returns at least one element, so f[0] can be read before the size is checked.
        const std::vector<std::wstring> f = Fields(line);
        if (f[0] == L"bar" && f.size() == 3) {
            snapshot.barItemCount = static_cast<int>(std::wcstol(f[1].c_str(), nullptr, 10));
            snapshot.barCaption = Unescaped(f[2]);
        } else if (f[0] == L"popup" && f.size() == 2) {
            snapshot.popupHandle = HexValue(f[1]);
        } else if (f[0] == L"open" && f.size() == 2) {
            snapshot.open.push_back(HexValue(f[1]));
        } else if (f[0] == L"item" && f.size() == 9) {
            const auto depth = static_cast<std::size_t>(std::wcstoul(f[1].c_str(), nullptr, 10));
            // An item may sit at most one level below an open submenu. After a plain item at depth
            // 0, levels has size 1, so depth 1 is rejected.
            if (depth >= levels.size()) return std::nullopt;
            // This only shrinks the list. It drops pointers into deeper submenus before push_back
            // below can move the items that hold them.
            levels.resize(depth + 1);
            MenuItem item;
            item.separator = f[2] == L"sep";
            item.checked = f[3] == L"1";
            item.disabled = f[4] == L"1";
            item.isDefault = f[5] == L"1";
            item.id = static_cast<unsigned>(std::wcstoul(f[6].c_str(), nullptr, 10));
            item.submenuHandle = HexValue(f[7]);
            if (!item.separator) item.caption = Unescaped(f[8]);
            levels[depth]->push_back(std::move(item));
            if (f[2] == L"sub") levels.push_back(&levels[depth]->back().submenu);
        } else {
            return std::nullopt;
        }
    }
    return snapshot;
}

bool MenuSnapshot::PopupIsOpen() const {
    // The zero check keeps an unset popupHandle from matching a zero in open.
    return popupHandle != 0 && std::find(open.begin(), open.end(), popupHandle) != open.end();
}

// Captions must match exactly and the first match on a level wins. An empty path gives nullptr.
// The result points into this snapshot, so it must not outlive it.
const MenuItem* MenuSnapshot::Find(const std::vector<std::wstring>& captionPath) const {
    const std::vector<MenuItem>* level = &popup;
    const MenuItem* found = nullptr;
    for (const std::wstring& caption : captionPath) {
        if (!level) return nullptr;
        const auto it = std::find_if(level->begin(), level->end(), [&](const MenuItem& item) {
            return !item.separator && item.caption == caption;
        });
        if (it == level->end()) return nullptr;
        found = &*it;
        level = &it->submenu;
    }
    return found;
}

std::wstring Outline(const std::vector<MenuItem>& items) {
    std::wstring out;
    OutlineInto(items, 0, out);
    return out;
}

}  // namespace e2e
