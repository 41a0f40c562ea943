// A memory device context at the screen's resolution with one font selected, for measuring
// text and reading what the font mapper chose for a face.
#pragma once

#include <windows.h>

#include "support/owners.h"

namespace e2e {

class FontDc {
public:
    FontDc(const wchar_t* face, int height, BYTE charset)
        : dc_(::CreateCompatibleDC(nullptr)),
          font_(::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, 0, 0,
                              PROOF_QUALITY, FF_DONTCARE, face)) {
        if (dc_ && font_) old_ = ::SelectObject(dc_, font_.get());
    }
    FontDc(const FontDc&) = delete;
    FontDc& operator=(const FontDc&) = delete;
    ~FontDc() {
        if (old_) ::SelectObject(dc_, old_);
        if (dc_) ::DeleteDC(dc_);
    }

    explicit operator bool() const { return old_ != nullptr; }
    HDC get() const { return dc_; }

    // The height a font of that many points has on the screen (a negative one: the
    // character height, as a dialog's font is made).
    static int PointsToHeight(int points) {
        HDC screen = ::GetDC(nullptr);
        const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen) ::ReleaseDC(nullptr, screen);
        return -::MulDiv(points, dpi, 72);
    }

private:
    HDC dc_;
    UniqueGdiObject font_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace e2e
