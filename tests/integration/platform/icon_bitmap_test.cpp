// An icon image copied straight into the menu's bitmap gives the very bytes the system's
// own icon, drawn, gives; an image the copy cannot give exactly is left to the system.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/icon_bitmap.h"
#include "platform/unique_handle.h"

namespace platform {
namespace {

constexpr DWORD kIconFormatVersion = 0x00030000;

// An RT_ICON image: the header, `bpp`-bit rows from the bottom (32-bit ones with every
// alpha in turn, colours that run through their values), a palette where there is one,
// and a mask with every other pixel on.
std::vector<BYTE> Image(int width, int bpp, bool alpha) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = 2 * width;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bpp);
    header.biCompression = BI_RGB;
    std::vector<BYTE> image(sizeof header);
    std::memcpy(image.data(), &header, sizeof header);
    const int pixels = width * width;
    if (bpp == 32) {
        for (int i = 0; i < pixels; ++i)
            for (BYTE v : {static_cast<BYTE>(i * 7), static_cast<BYTE>(i * 13 + 5), static_cast<BYTE>(i * 29 + 11),
                           static_cast<BYTE>(alpha ? i * 3 + 1 : 0)})
                image.push_back(v);
    } else {  // 8 bits: a palette and an index a pixel
        for (int i = 0; i < 256 * 4; ++i) image.push_back(static_cast<BYTE>(i * 5));
        for (int i = 0; i < pixels; ++i) image.push_back(static_cast<BYTE>(i));
    }
    const int maskRow = (width + 31) / 32 * 4;
    for (int i = 0; i < maskRow * width; ++i) image.push_back(0x55);
    return image;
}

std::vector<BYTE> BitsOf(const UniqueBitmap& bitmap, int size) {
    DIBSECTION dib{};
    if (!bitmap || ::GetObjectW(bitmap.get(), sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) return {};
    const auto* bits = static_cast<const BYTE*>(dib.dsBm.bmBits);
    return std::vector<BYTE>(bits, bits + static_cast<std::size_t>(size) * size * 4);
}

TEST(IconBitmapTest, AnImageCopiedGivesTheSystemsBytesAndEveryOtherIsLeftToTheSystem) {
    struct Case {
        const char* what;
        std::vector<BYTE> image;
        int size;
        bool copied;
    };
    std::vector<BYTE> truncated = Image(16, 32, true);
    truncated.pop_back();
    std::vector<BYTE> png = Image(16, 32, true);
    std::memcpy(png.data(), "\x89PNG\r\n\x1a\n", 8);
    const Case cases[] = {
        {"32-bit with alpha, 16 px", Image(16, 32, true), 16, true},
        {"32-bit with alpha, 32 px", Image(32, 32, true), 32, true},
        {"32-bit with alpha, 20 px (rows of the mask padded)", Image(20, 32, true), 20, true},
        {"32-bit with alpha, another size than wanted", Image(32, 32, true), 16, false},
        {"32-bit without alpha: its mask says what shows", Image(16, 32, false), 16, false},
        {"8-bit with a palette", Image(16, 8, false), 16, false},
        {"its mask cut short", truncated, 16, false},
        {"a PNG", png, 16, false},
    };
    for (const Case& c : cases) {
        const UniqueBitmap copied = PremultipliedBitmapOfImage(c.image.data(), c.image.size(), c.size);
        EXPECT_EQ(static_cast<bool>(copied), c.copied) << c.what;
        if (!copied) continue;
        std::vector<BYTE> image = c.image;
        const UniqueIcon icon(::CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                                         kIconFormatVersion, c.size, c.size, LR_DEFAULTCOLOR));
        ASSERT_TRUE(icon) << c.what;
        const std::vector<BYTE> want = BitsOf(PremultipliedBitmapOf(icon.get(), c.size), c.size);
        ASSERT_FALSE(want.empty()) << c.what;
        const std::vector<BYTE> seen = BitsOf(copied, c.size);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < want.size(); i += 4) differ += std::memcmp(&want[i], &seen[i], 4) != 0;
        EXPECT_EQ(differ, 0u) << c.what << ": pixels unlike the system's";
    }
}

}  // namespace
}  // namespace platform
