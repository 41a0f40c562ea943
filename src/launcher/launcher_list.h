// The launcher's eight slots: a display name and a program path each.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace launcher {

inline constexpr std::size_t kSlotCount = 8;

// What an unregistered slot shows; to the code an ordinary name like any other.
inline constexpr std::wstring_view kUnregisteredName = L"*****";

struct LauncherEntry {
    std::wstring name;
    std::wstring path;  // registered when not empty
    bool operator==(const LauncherEntry&) const = default;
};

using LauncherList = std::array<LauncherEntry, kSlotCount>;
using LaunchPaths = std::array<std::wstring, kSlotCount>;
using SlotNames = std::array<std::wstring, kSlotCount>;

}  // namespace launcher
