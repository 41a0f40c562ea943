// The notification icon's record as the shell's ANSI call reads it: 88 bytes,
// little-endian, built without the platform so its bytes can be checked anywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

inline constexpr std::size_t kTrayRecordSize = 88;
inline constexpr std::size_t kTipFieldSize = 64;

inline constexpr std::uint32_t kTrayIconId = 1;
inline constexpr std::uint32_t kTrayCallbackMessage = 0x200;  // WM_MOUSEMOVE
inline constexpr std::uint32_t kTrayFlags = 7;                // NIF_MESSAGE | NIF_ICON | NIF_TIP

// The members in the order the record holds them; handles travel as their 32-bit values.
struct TrayIconData {
    std::uint32_t cbSize = 0;
    std::uint32_t hWnd = 0;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    std::uint32_t hIcon = 0;
    std::array<std::uint8_t, kTipFieldSize> szTip{};
};

// The tip field: the text (already in the ANSI code page), two NULs, then spaces.
// The text is cut to 63 bytes so the shell always finds a terminator.
std::array<std::uint8_t, kTipFieldSize> MakeTipField(std::string_view ansiTip);

// What the tray icon puts into the record for a window, an icon and a tip.
TrayIconData MakeTrayIconData(std::uint32_t hwnd, std::uint32_t hicon, std::string_view ansiTip);

std::array<std::uint8_t, kTrayRecordSize> PackTrayRecord(const TrayIconData& data);

}  // namespace core
