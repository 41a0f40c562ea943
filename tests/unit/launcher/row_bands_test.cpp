#include "launcher/row_bands.h"

#include <gtest/gtest.h>

#include <array>

#include "core/additions.h"

namespace launcher {
namespace {

// The launcher editor at 96 dots per inch: the label, eight rows of 22 pixels 28 apart
// (gaps of 6), and OK and Cancel; the label's gap to row 0 is 13, row 7's to the buttons 13.
TEST(RowBandsTest, EachRowReachesHalfwayToItsNeighboursAndNothingElseIsARow) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    std::array<VerticalExtent, 8> rows{};
    for (int i = 0; i < 8; ++i) rows[static_cast<std::size_t>(i)] = {35 + 28 * i, 57 + 28 * i};
    const VerticalExtent label{7, 22};
    const VerticalExtent buttons{266, 295};

    struct Case {
        int y;
        std::optional<std::size_t> row;
    };
    const Case cases[] = {
        {-5, std::nullopt}, {10, std::nullopt},  // above the window, on the label
        {27, std::nullopt}, {28, 0},            // the label's half of the gap, then row 0's
        {35, 0},            {59, 0},             // row 0 and the upper half of its gap
        {60, 1},            {130, 3},            // row 1 from halfway, the middle of row 3
        {258, 7},           {259, std::nullopt}, // row 7's half of the gap to the buttons
        {280, std::nullopt}, {400, std::nullopt},  // OK and Cancel, below the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowAt(rows, label, buttons, c.y), c.row) << "y " << c.y;
}

TEST(RowBandsTest, RowsThatTouchLeaveNoGapAndNoRowsNoBand) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    const std::array<VerticalExtent, 2> rows{{{10, 20}, {20, 30}}};
    EXPECT_EQ(RowAt(rows, {0, 10}, {30, 40}, 19), std::optional<std::size_t>{0});
    EXPECT_EQ(RowAt(rows, {0, 10}, {30, 40}, 20), std::optional<std::size_t>{1});
    EXPECT_EQ(RowAt(rows, {0, 10}, {30, 40}, 30), std::nullopt);
    EXPECT_EQ(RowAt(std::span<const VerticalExtent>{}, {0, 10}, {30, 40}, 15), std::nullopt);
}

}  // namespace
}  // namespace launcher
