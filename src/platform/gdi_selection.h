// A GDI object selected into a device context for as long as this lives; the context's
// own object goes back in at the end, so the object can be deleted afterwards.
#pragma once

#include <windows.h>

namespace platform {

class GdiSelection {
public:
    GdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc ? ::SelectObject(dc, object) : nullptr) {}
    ~GdiSelection() {
        if (*this) ::SelectObject(dc_, old_);
    }
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    explicit operator bool() const noexcept { return old_ != nullptr && old_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace platform
