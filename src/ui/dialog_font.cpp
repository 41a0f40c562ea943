#include "ui/dialog_font.h"

#include <iterator>

#include "platform/gdi_selection.h"

namespace ui {

platform::UniqueFont MakeDialogFont(int dpi) {
    return platform::UniqueFont(::CreateFontW(-::MulDiv(kDialogFontPoints, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE,
                                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_DONTCARE, kDialogFontName));
}

DialogBaseUnits BaseUnitsOf(HFONT font) {
    DialogBaseUnits units;
    const platform::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    const platform::GdiSelection selected(dc.get(), font);
    if (!selected) return units;
    TEXTMETRICW metrics{};
    SIZE letters{};
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (::GetTextMetricsW(dc.get(), &metrics) &&
        ::GetTextExtentPoint32W(dc.get(), kLetters, static_cast<int>(std::size(kLetters)) - 1, &letters)) {
        units.x = (letters.cx / 26 + 1) / 2;  // the mean of 52 letters, rounded
        units.y = metrics.tmHeight;
    }
    return units;
}

}  // namespace ui
