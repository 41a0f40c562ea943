#include "core/tray_record.h"

#include <algorithm>

namespace core {

namespace {

void PutLittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::array<std::uint8_t, kTipFieldSize> MakeTipField(std::string_view ansiTip) {
    std::array<std::uint8_t, kTipFieldSize> field;
    field.fill(' ');
    const std::size_t textLength = std::min(ansiTip.size(), kTipFieldSize - 1);
    std::copy_n(ansiTip.begin(), textLength, field.begin());
    const std::size_t nuls = std::min<std::size_t>(2, kTipFieldSize - textLength);
    std::fill_n(field.begin() + textLength, nuls, std::uint8_t{0});
    return field;
}

TrayIconData MakeTrayIconData(std::uint32_t hwnd, std::uint32_t hicon, std::string_view ansiTip) {
    TrayIconData data;
    data.cbSize = kTrayRecordSize;
    data.hIcon = hicon;
    data.hWnd = hwnd;
    data.szTip = MakeTipField(ansiTip);
    data.uCallbackMessage = kTrayCallbackMessage;
    data.uFlags = kTrayFlags;
    data.uID = kTrayIconId;
    return data;
}

std::array<std::uint8_t, kTrayRecordSize> PackTrayRecord(const TrayIconData& data) {
    std::array<std::uint8_t, kTrayRecordSize> bytes{};
    PutLittleEndian(&bytes[0], data.cbSize);
    PutLittleEndian(&bytes[4], data.hWnd);
    PutLittleEndian(&bytes[8], data.uID);
    PutLittleEndian(&bytes[12], data.uFlags);
    PutLittleEndian(&bytes[16], data.uCallbackMessage);
    PutLittleEndian(&bytes[20], data.hIcon);
    std::copy(data.szTip.begin(), data.szTip.end(), bytes.begin() + 24);
    return bytes;
}

}  // namespace core
