// Conversions between the program's UTF-16 text and the system's ANSI code page,
// for the few places where bytes are the contract.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing when a character has no exact form in the code page: a silent '?' or a
// best-fit stand-in (the yen sign becoming a backslash) would change the meaning.
std::optional<std::string> ToAnsi(std::wstring_view text);

std::wstring FromAnsi(std::string_view bytes);

}  // namespace platform
