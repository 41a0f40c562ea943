// The fixed texts more than one subsystem shows, kept here so they read the same everywhere.
#pragma once

#include <string_view>

namespace core {

// The title of the error boxes the editors and the launcher show.
inline constexpr std::wstring_view kErrorTitle = L"エラー";

}  // namespace core
