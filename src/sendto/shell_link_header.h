// Whether a file's first bytes are those of a shell link (.lnk): the header's size field
// and the shell link class id. The editor deletes nothing else from the Send To folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sendto {

// How many bytes the check looks at: the 32-bit header size and the 16-byte class id.
inline constexpr std::size_t kShellLinkSignatureSize = 20;

// True when start begins with the header size 0x4C (little-endian) followed by the class
// id 00021401-0000-0000-C000-000000000046 in its stored byte order.
bool IsShellLinkHeader(std::span<const std::uint8_t> start);

}  // namespace sendto
