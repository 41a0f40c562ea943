// The text of the recycle-bin report, built without the platform.
#pragma once

#include <cstdint>
#include <string>

namespace commands {

// One character for the sign (a space, or '-' for a negative count), then every decimal
// digit of the count: no grouping and no decimal point, whatever the user's locale.
std::wstring CountText(std::int64_t count);

// "ファイルサイズ : <bytes>Byte", a lone CR, "ファイル数 : <items>個".
std::wstring RecycleBinReport(std::int64_t totalBytes, std::int64_t itemCount);

}  // namespace commands
