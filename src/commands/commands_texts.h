// The system commands' fixed texts, shown exactly so.
#pragma once

#include <string_view>

namespace commands {

// The screen saver could not be switched on or off.
inline constexpr std::wstring_view kScreenSaverFailedText = L"予期せぬエラー";

// The recycle-bin report: "ファイルサイズ : <bytes>Byte", a lone CR, "ファイル数 : <items>個".
inline constexpr std::wstring_view kRecycleBinSizeLabel = L"ファイルサイズ :";
inline constexpr std::wstring_view kRecycleBinSizeUnit = L"Byte";
inline constexpr std::wstring_view kRecycleBinCountLabel = L"ファイル数 :";
inline constexpr std::wstring_view kRecycleBinCountUnit = L"個";

}  // namespace commands
