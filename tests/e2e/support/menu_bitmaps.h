// The bitmaps beside the items of ぽこ丸's menu tree, as the inspector read them inside
// the program (inspector::kInspectMenuBitmaps).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// One pixel of a 32-bit DIB: the bytes as they lie.
struct Bgra {
    unsigned b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Bgra&) const = default;
};

struct ItemBitmap {
    std::uintptr_t handle = 0;  // 0: the item shows no bitmap
    unsigned bitsPerPixel = 0;
    int width = 0, height = 0;
    unsigned long aboveAlpha = 0;  // pixels with a colour channel above their alpha
    unsigned long visible = 0;     // pixels with any alpha
    std::optional<Bgra> centre, corner;  // corner: the top-left pixel
    std::vector<Bgra> pixels;            // all of them, rows from the top; none if not 32-bit
    unsigned long menuStyle = 0;         // MENUINFO.dwStyle of the menu the item sits in
};

// By command id; std::nullopt if the file is malformed.
std::optional<std::map<unsigned, ItemBitmap>> ParseMenuBitmaps(const std::wstring& text);

// "b,g,r,a" for failure messages.
std::string Describe(const std::optional<Bgra>& pixel);

}  // namespace e2e
