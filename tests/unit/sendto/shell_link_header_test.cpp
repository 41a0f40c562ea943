#include "sendto/shell_link_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The start of a shortcut as the shell writes it: size, class id, then link flags
// (has a target id list, is Unicode), attributes and the rest of the 76-byte header.
Bytes ShortcutHeader() {
    Bytes header = {0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46, 0x81, 0x00, 0x00, 0x00};
    header.resize(0x4C, 0x00);
    return header;
}

Bytes With(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes FirstOf(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

TEST(ShellLinkHeader, OnlyTheShortcutSignatureCounts) {
    const Bytes real = ShortcutHeader();
    struct Case {
        const char* what;
        Bytes start;
        bool shortcut;
    };
    const Case cases[] = {
        {"a whole header", real, true},
        {"the signature alone", FirstOf(real, 20), true},
        {"one byte short", FirstOf(real, 19), false},
        {"an empty file", {}, false},
        {"another header size", With(real, 0, 0x4D), false},
        {"a size with a high byte", With(real, 3, 0x01), false},
        {"another class id, first field", With(real, 4, 0x02), false},
        {"another class id, last byte", With(real, 19, 0x47), false},
        {"the class id in text order", {0x4C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x14, 0x01, 0x00, 0x00, 0x00, 0x00,
                                        0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}, false},
        {"a program", {'M', 'Z', 0x90, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
                       0xFF, 0xFF, 0x00, 0x00, 0xB8, 0x00, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(sendto::IsShellLinkHeader(c.start), c.shortcut) << c.what;
}

}  // namespace
