#include "support/menu_bitmaps.h"

#include <cwchar>
#include <vector>

#include "support/menu_snapshot.h"

namespace e2e {

namespace {

unsigned long Value(const std::wstring& text, int base) { return std::wcstoul(text.c_str(), nullptr, base); }

std::optional<Bgra> PixelOf(const std::wstring& text) {
    if (text.size() != 8) return std::nullopt;
    const unsigned long v = Value(text, 16);
    return Bgra{(v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF};
}

}  // namespace

std::optional<std::map<unsigned, ItemBitmap>> ParseMenuBitmaps(const std::wstring& text) {
    std::map<unsigned, ItemBitmap> bitmaps;
    for (const std::wstring& line : Lines(text)) {
        const std::vector<std::wstring> f = Fields(line);
        if (f.size() != 12 || f[0] != L"bitmap") return std::nullopt;
        ItemBitmap& b = bitmaps[static_cast<unsigned>(Value(f[1], 10))];
        b.handle = static_cast<std::uintptr_t>(Value(f[2], 16));
        b.bitsPerPixel = static_cast<unsigned>(Value(f[3], 10));
        b.width = static_cast<int>(Value(f[4], 10));
        b.height = static_cast<int>(Value(f[5], 10));
        b.aboveAlpha = Value(f[6], 10);
        b.visible = Value(f[7], 10);
        b.centre = PixelOf(f[8]);
        b.corner = PixelOf(f[9]);
        if (f[10] != L"-") {
            if (f[10].size() != 8 * static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height))
                return std::nullopt;
            for (std::size_t at = 0; at < f[10].size(); at += 8) b.pixels.push_back(*PixelOf(f[10].substr(at, 8)));
        }
        b.menuStyle = Value(f[11], 10);
    }
    return bitmaps;
}

std::string Describe(const std::optional<Bgra>& pixel) {
    if (!pixel) return "none";
    return std::to_string(pixel->b) + "," + std::to_string(pixel->g) + "," + std::to_string(pixel->r) + "," +
           std::to_string(pixel->a);
}

}  // namespace e2e
