#include "ui/dialog_template.h"

#include <cstddef>

namespace ui {

namespace {
// DLGTEMPLATE's item count sits after style and extended style.
constexpr std::size_t kItemCountWord = 4;

// A dialog unit is a quarter of the mean letter width across, an eighth of the height down.
int Horizontal(int units, DialogBaseUnits base) { return ::MulDiv(units, base.x, 4); }
int Vertical(int units, DialogBaseUnits base) { return ::MulDiv(units, base.y, 8); }
}  // namespace

SIZE DialogUnitLayout::ClientSize(DialogBaseUnits base) const {
    return {Horizontal(width, base), Vertical(height, base)};
}

RECT DialogUnitLayout::ControlRect(const TemplateControl& control, DialogBaseUnits base) const {
    const int left = Horizontal(control.x, base);
    const int top = Vertical(control.y, base);
    return {left, top, left + Horizontal(control.cx, base), top + Vertical(control.cy, base)};
}

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, short x, short y, short cx, short cy,
                               std::wstring_view title, std::wstring_view fontName,
                               WORD pointSize) {
    AppendDword(style | DS_SETFONT);
    AppendDword(exStyle);
    words_.push_back(0);  // item count, raised by AddControl
    for (short v : {x, y, cx, cy}) words_.push_back(static_cast<WORD>(v));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the system's dialog class
    AppendText(title);
    words_.push_back(pointSize);
    AppendText(fontName);
}

void DialogTemplate::AddControl(DialogControlClass cls, DWORD style, DWORD exStyle, short x,
                                short y, short cx, short cy, WORD id, std::wstring_view text) {
    AlignToDword();
    AppendDword(style | WS_CHILD | WS_VISIBLE);
    AppendDword(exStyle);
    for (short v : {x, y, cx, cy}) words_.push_back(static_cast<WORD>(v));
    words_.push_back(id);
    words_.push_back(0xFFFF);  // a predefined class by its atom follows
    words_.push_back(static_cast<WORD>(cls));
    AppendText(text);
    words_.push_back(0);  // no creation data
    ++words_[kItemCountWord];
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2 != 0) words_.push_back(0);
}

void DialogTemplate::AppendDword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
}

void DialogTemplate::AppendText(std::wstring_view text) {
    for (wchar_t c : text) words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
}

}  // namespace ui
