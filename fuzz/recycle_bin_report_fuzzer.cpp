// The recycle-bin report over any pair of counts the shell could put into its record:
// the text has its fixed pieces, and the digits read back give the very counts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "commands/recycle_bin_report.h"
#include "fuzz_check.h"

namespace {

// Takes a fixed piece off the front of text; false when text does not start with it.
bool Take(std::wstring_view& text, std::wstring_view piece) {
    if (text.substr(0, piece.size()) != piece) return false;
    text.remove_prefix(piece.size());
    return true;
}

// Reads a count text off the front of text: the sign's place (a blank or '-'), then
// decimal digits without a leading zero. Nothing when it is not one or does not fit.
std::optional<std::int64_t> TakeCount(std::wstring_view& text) {
    if (text.empty() || (text[0] != L' ' && text[0] != L'-')) return std::nullopt;
    const bool negative = text[0] == L'-';
    text.remove_prefix(1);
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9') {
        const auto digit = static_cast<std::uint64_t>(text[digits] - L'0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        ++digits;
    }
    if (digits == 0 || (digits > 1 && text[0] == L'0')) return std::nullopt;
    text.remove_prefix(digits);

    constexpr auto kMaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        if (magnitude > kMaxMagnitude) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    if (magnitude == 0 || magnitude > kMaxMagnitude + 1) return std::nullopt;  // no "-0"
    return static_cast<std::int64_t>(0u - magnitude);  // two's complement, as C++20 defines it
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two signed 64-bit counts, little-endian as the record holds them; missing bytes are 0.
    unsigned char record[16] = {};
    std::memcpy(record, data, size < sizeof record ? size : sizeof record);
    std::uint64_t raw[2] = {};
    for (int n = 0; n < 2; ++n)
        for (int b = 7; b >= 0; --b) raw[n] = (raw[n] << 8) | record[8 * n + b];
    const auto bytes = static_cast<std::int64_t>(raw[0]);
    const auto items = static_cast<std::int64_t>(raw[1]);

    const std::wstring report = commands::RecycleBinReport(bytes, items);
    std::wstring_view text = report;
    FUZZ_CHECK(Take(text, L"ファイルサイズ :"));
    FUZZ_CHECK(TakeCount(text) == bytes);
    // A carriage return alone: the message box breaks the line there.
    FUZZ_CHECK(Take(text, L"Byte\r"));
    FUZZ_CHECK(Take(text, L"ファイル数 :"));
    FUZZ_CHECK(TakeCount(text) == items);
    FUZZ_CHECK(Take(text, L"個"));
    FUZZ_CHECK(text.empty());
    return 0;
}
