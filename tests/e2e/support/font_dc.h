// A memory device context at the screen's resolution with one font selected, for measuring
// text and reading what the font mapper chose for a face.
#pragma once

#include <windows.h>

#include "support/owners.h"

namespace e2e {

class FontDc {
public:
    // The font is made as a dialog makes the font its template names: its character height
    // is that many points at dpi, or at the screen's resolution when dpi is 0.
    FontDc(const wchar_t* face, int points, BYTE charset, int dpi = 0)
        : dc_(::CreateCompatibleDC(nullptr)),
          font_(::CreateFontW(-::MulDiv(points, dpi ? dpi : dc_ ? ::GetDeviceCaps(dc_.get(), LOGPIXELSY) : 96, 72),
                              0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, 0, 0, PROOF_QUALITY,
                              FF_DONTCARE, face)) {
        if (dc_ && font_) old_ = ::SelectObject(dc_.get(), font_.get());
    }
    FontDc(const FontDc&) = delete;
    FontDc& operator=(const FontDc&) = delete;
    ~FontDc() {
        if (old_) ::SelectObject(dc_.get(), old_);
    }

    explicit operator bool() const { return old_ != nullptr; }
    HDC get() const { return dc_.get(); }

private:
    // Declared in this order: the font is made with the context's resolution, and the
    // context is deleted after the font is selected out.
    UniqueMemoryDc dc_;
    platform::UniqueFont font_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace e2e
