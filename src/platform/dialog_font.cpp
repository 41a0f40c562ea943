#include "platform/dialog_font.h"

#include <iterator>

namespace platform {

namespace {

// A memory device context with one font selected for measuring, both given back at the end.
class MeasuringDc {
public:
    explicit MeasuringDc(HFONT font) : dc_(::CreateCompatibleDC(nullptr)) {
        if (dc_) old_ = ::SelectObject(dc_, font);
    }
    ~MeasuringDc() {
        if (old_) ::SelectObject(dc_, old_);
        if (dc_) ::DeleteDC(dc_);
    }
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;
    HDC get() const noexcept { return old_ ? dc_ : nullptr; }

private:
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace

UniqueFont MakeDialogFont(int dpi) {
    return UniqueFont(::CreateFontW(-::MulDiv(kDialogFontPoints, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE,
                                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_DONTCARE, kDialogFontName));
}

DialogBaseUnits BaseUnitsOf(HFONT font) {
    DialogBaseUnits units;
    const MeasuringDc measuring(font);
    const HDC dc = measuring.get();
    if (!dc) return units;
    TEXTMETRICW metrics{};
    SIZE letters{};
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (::GetTextMetricsW(dc, &metrics) &&
        ::GetTextExtentPoint32W(dc, kLetters, static_cast<int>(std::size(kLetters)) - 1, &letters)) {
        units.x = (letters.cx / 26 + 1) / 2;  // the mean of 52 letters, rounded
        units.y = metrics.tmHeight;
    }
    return units;
}

}  // namespace platform
