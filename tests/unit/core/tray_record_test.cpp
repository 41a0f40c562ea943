#include "core/tray_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::uint32_t ReadU32(const std::uint8_t* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// "ぽこ丸" in code page 932.
const std::string kTipCp932 = "\x82\xdb\x82\xb1\x8a\xdb";

TEST(TrayRecord, PacksTheEightyEightBytesTheShellReads) {
    const auto data = core::MakeTrayIconData(0x00010203, 0xA0B0C0D0, kTipCp932);
    const auto bytes = core::PackTrayRecord(data);

    ASSERT_EQ(bytes.size(), 88u);
    EXPECT_EQ(ReadU32(&bytes[0]), 88u);          // cbSize
    EXPECT_EQ(ReadU32(&bytes[4]), 0x00010203u);  // hWnd
    EXPECT_EQ(ReadU32(&bytes[8]), 1u);           // uID
    EXPECT_EQ(ReadU32(&bytes[12]), 7u);          // NIF_MESSAGE | NIF_ICON | NIF_TIP
    EXPECT_EQ(ReadU32(&bytes[16]), 0x200u);      // callback: WM_MOUSEMOVE
    EXPECT_EQ(ReadU32(&bytes[20]), 0xA0B0C0D0u); // hIcon
    EXPECT_EQ(bytes[4], 0x03);                   // little-endian

    // The tip: 6 bytes of text, two NULs, 56 spaces.
    EXPECT_EQ(std::memcmp(&bytes[24], kTipCp932.data(), 6), 0);
    EXPECT_EQ(bytes[30], 0);
    EXPECT_EQ(bytes[31], 0);
    for (std::size_t i = 32; i < 88; ++i) EXPECT_EQ(bytes[i], ' ') << "offset " << i;
}

TEST(TrayRecord, TipFieldAlwaysKeepsATerminator) {
    struct Case {
        std::size_t textLength;
        std::size_t nulsExpected;
    };
    // Up to 62 bytes get both NULs; 63 bytes still end in one; longer text is cut to 63.
    for (const Case c : {Case{0, 2}, Case{62, 2}, Case{63, 1}, Case{64, 1}, Case{200, 1}}) {
        const auto field = core::MakeTipField(std::string(c.textLength, 'x'));
        const std::size_t kept = std::min<std::size_t>(c.textLength, 63);
        for (std::size_t i = 0; i < kept; ++i) ASSERT_EQ(field[i], 'x') << c.textLength;
        for (std::size_t i = kept; i < kept + c.nulsExpected; ++i) EXPECT_EQ(field[i], 0) << c.textLength;
        for (std::size_t i = kept + c.nulsExpected; i < field.size(); ++i)
            EXPECT_EQ(field[i], ' ') << c.textLength;
    }
}

}  // namespace
