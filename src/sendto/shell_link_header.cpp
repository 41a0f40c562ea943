#include "sendto/shell_link_header.h"

#include <algorithm>
#include <array>

namespace sendto {

namespace {

// The size 0x0000004C, then the class id's first three fields little-endian and its last
// eight bytes as they are.
constexpr std::array<std::uint8_t, kShellLinkSignatureSize> kSignature = {
    0x4C, 0x00, 0x00, 0x00,                          // header size
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,  // 00021401-0000-0000
    0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46,  // C000-000000000046
};

}  // namespace

bool IsShellLinkHeader(std::span<const std::uint8_t> start) {
    return start.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), start.begin());
}

}  // namespace sendto
