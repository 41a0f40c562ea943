#include "commands/recycle_bin_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using commands::CountText;
using commands::RecycleBinReport;

TEST(CountText, ASignPlaceThenEveryDigitUngrouped) {
    struct Case {
        std::int64_t count;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, L" 0"},
        {3, L" 3"},
        {1'234'567, L" 1234567"},  // no separators whatever the locale
        {922'337'203'685'477, L" 922337203685477"},
        {922'337'203'685'478, L" 922337203685478"},  // beyond the old display type: still whole
        {std::numeric_limits<std::int64_t>::max(), L" 9223372036854775807"},
        {-5, L"-5"},
        {std::numeric_limits<std::int64_t>::min(), L"-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountText(c.count), c.text) << c.count;
}

TEST(RecycleBinReport, TwoLinesSplitByALoneCarriageReturn) {
    struct Case {
        std::int64_t bytes;
        std::int64_t items;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, 0, L"ファイルサイズ : 0Byte\rファイル数 : 0個"},
        {1'048'576, 3, L"ファイルサイズ : 1048576Byte\rファイル数 : 3個"},
        {1'234'567, 1'234'567, L"ファイルサイズ : 1234567Byte\rファイル数 : 1234567個"},
        {922'337'203'685'477, 1, L"ファイルサイズ : 922337203685477Byte\rファイル数 : 1個"},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
         L"ファイルサイズ : 9223372036854775807Byte\rファイル数 : 9223372036854775807個"},
    };
    // Compared whole, so a CR LF or a grouping separator would show as a difference.
    for (const Case& c : cases)
        EXPECT_EQ(RecycleBinReport(c.bytes, c.items), c.text) << c.bytes << " / " << c.items;
}

}  // namespace
