// The shell's fixed texts, shown exactly so.
#pragma once

#include <string_view>

namespace shell {

// A second copy says so and ends.
inline constexpr std::wstring_view kAlreadyRunningText = L"すでに起動されています";
inline constexpr std::wstring_view kAlreadyRunningTitle = L"重複起動を防ぎます";

// The notification icon's tip.
inline constexpr std::wstring_view kTrayTip = L"ぽこ丸";

}  // namespace shell
