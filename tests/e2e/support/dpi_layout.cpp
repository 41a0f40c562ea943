#include "support/dpi_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/caption_fit.h"
#include "support/window_geometry.h"
#include "ui/dialog_font.h"

namespace e2e {

namespace {

int Px(int twips, int dpi) { return ::MulDiv(twips, dpi, 1440); }

// The control's corner in twips from the window's client corner: its frames' added.
POINT TwipsCorner(const ui::ControlLayout& control, std::span<const ui::ControlLayout> table) {
    POINT corner{control.left, control.top};
    for (int frame = control.frameId; frame != 0;) {
        int next = 0;
        for (const auto& c : table) {
            if (c.id != frame) continue;
            corner.x += c.left;
            corner.y += c.top;
            next = c.frameId;
        }
        frame = next;
    }
    return corner;
}

}  // namespace

void ExpectDialogFontFor(Pokomaru& app, HWND dialog, int dpi) {
    SCOPED_TRACE("fonts at " + std::to_string(dpi) + " dpi");
    const auto fonts = app.ReadControlFonts(dialog);
    ASSERT_TRUE(fonts);
    int children = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) ++children;
    EXPECT_EQ(fonts->size(), static_cast<std::size_t>(children));
    for (const ControlFont& font : *fonts) {
        EXPECT_EQ(font.height, -::MulDiv(ui::kDialogFontPoints, dpi, 72)) << "control " << font.id;
        EXPECT_EQ(font.face, ui::kDialogFontName) << "control " << font.id;
    }
    EXPECT_EQ(CaptionsCutOff(dialog, dpi), std::vector<std::string>{});
}

void ExpectLaidOutFor(Pokomaru& app, HWND window, const ui::WindowLayout& layout,
                      std::span<const ui::ControlLayout> table, int dpi) {
    SCOPED_TRACE("layout at " + std::to_string(dpi) + " dpi");
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right, Px(layout.left + layout.clientWidth, dpi) - Px(layout.left, dpi));
    EXPECT_EQ(client.bottom, Px(layout.top + layout.clientHeight, dpi) - Px(layout.top, dpi));
    for (const auto& control : table) {
        const HWND child = ::GetDlgItem(window, control.id);
        ASSERT_TRUE(child) << control.id;
        const POINT corner = TwipsCorner(control, table);
        const RECT rc = RectInParent(window, child);
        EXPECT_EQ((std::vector<long>{rc.left, rc.top, rc.right, rc.bottom}),
                  (std::vector<long>{Px(corner.x, dpi), Px(corner.y, dpi), Px(corner.x + control.width, dpi),
                                     Px(corner.y + control.height, dpi)}))
            << "control " << control.id;
    }
    ExpectDialogFontFor(app, window, dpi);
}

}  // namespace e2e
