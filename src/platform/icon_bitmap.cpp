#include "platform/icon_bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/gdi_selection.h"

namespace platform {

namespace {

// One pixel of a 32-bit DIB as it lies in memory.
struct Bgra {
    std::uint8_t b, g, r, a;
};
static_assert(sizeof(Bgra) == 4);

// A DIB section of size × size pixels, rows from the top, its bits filled with `fill`.
UniqueBitmap TopDownDib(int size, std::uint8_t fill, Bgra*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!bitmap || !memory) return {};
    bits = static_cast<Bgra*>(memory);
    std::memset(bits, fill, static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * sizeof(Bgra));
    return bitmap;
}

bool Draw(HDC dc, HBITMAP into, HICON icon, int size, UINT what) {
    const GdiSelection selected(dc, into);
    if (!selected) return false;
    const bool drawn = ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, what) != FALSE;
    ::GdiFlush();  // the bits are read directly next
    return drawn;
}

}  // namespace

UniqueBitmap PremultipliedBitmapOf(HICON icon, int size) {
    if (!icon || size <= 0) return {};
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!dc) return {};
    Bgra* pixels = nullptr;
    UniqueBitmap bitmap = TopDownDib(size, 0, pixels);
    // Onto transparent black, an icon with alpha is blended into premultiplied pixels
    // with its alpha kept; one without leaves every alpha at zero.
    if (!bitmap || !Draw(dc.get(), bitmap.get(), icon, size, DI_NORMAL)) return {};
    const std::size_t count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);

    bool anyAlpha = false;
    for (std::size_t i = 0; i < count && !anyAlpha; ++i) anyAlpha = pixels[i].a != 0;
    if (!anyAlpha) {
        // The mask says which pixels show: black where the icon is opaque, white where
        // the screen shows through (or is inverted, which a menu cannot do).
        Bgra* mask = nullptr;
        const UniqueBitmap maskBitmap = TopDownDib(size, 0xFF, mask);
        if (!maskBitmap || !Draw(dc.get(), maskBitmap.get(), icon, size, DI_MASK)) return {};
        for (std::size_t i = 0; i < count; ++i) {
            const bool opaque = mask[i].r == 0 && mask[i].g == 0 && mask[i].b == 0;
            if (opaque) {
                pixels[i].a = 0xFF;
                anyAlpha = true;
            } else {
                pixels[i] = Bgra{0, 0, 0, 0};  // premultiplied: no colour without alpha
            }
        }
    }
    if (!anyAlpha) return {};
    return bitmap;
}

UniqueBitmap PremultipliedBitmapOfImage(const BYTE* image, std::size_t bytes, int size) {
    if (!image || size <= 0 || size > 256 || bytes < sizeof(BITMAPINFOHEADER)) return {};
    BITMAPINFOHEADER header{};
    std::memcpy(&header, image, sizeof header);
    // An icon's height counts its colour rows and its mask's; rows from the bottom.
    if (header.biSize != sizeof header || header.biWidth != size || header.biHeight != 2 * size ||
        header.biPlanes != 1 || header.biBitCount != 32 || header.biCompression != BI_RGB || header.biClrUsed != 0)
        return {};
    const std::size_t count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    const std::size_t maskBytes = static_cast<std::size_t>((size + 31) / 32) * 4 * static_cast<std::size_t>(size);
    if (bytes - sizeof header < count * sizeof(Bgra) + maskBytes) return {};  // as the system refuses it
    const BYTE* colours = image + sizeof header;

    bool anyAlpha = false;
    for (std::size_t i = 0; i < count && !anyAlpha; ++i) anyAlpha = colours[4 * i + 3] != 0;
    if (!anyAlpha) return {};  // the mask says what shows: the system's drawing

    Bgra* pixels = nullptr;
    UniqueBitmap bitmap = TopDownDib(size, 0, pixels);
    if (!bitmap) return {};
    // Premultiplied to the nearest step, as the system's drawing onto transparent black
    // gives it; nothing else of that drawing changes a pixel.
    for (int y = 0; y < size; ++y) {
        const BYTE* from = colours + static_cast<std::size_t>(size - 1 - y) * static_cast<std::size_t>(size) * 4;
        Bgra* to = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(size);
        for (int x = 0; x < size; ++x, from += 4) {
            const unsigned alpha = from[3];
            const auto times = [alpha](BYTE c) { return static_cast<std::uint8_t>((c * alpha + 127) / 255); };
            to[x] = Bgra{times(from[0]), times(from[1]), times(from[2]), static_cast<std::uint8_t>(alpha)};
        }
    }
    return bitmap;
}

}  // namespace platform
