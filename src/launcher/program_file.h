// How Data.dat writes the file a launcher entry starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/system.h"

namespace launcher {

// The file a launcher path names: the path itself, or what one pair of double quotes
// around the whole of it holds. Nothing for a path with any other double quote
// (core::PathInQuotes, the Send To editor's rule too).
std::optional<std::wstring> ProgramFileOf(std::wstring_view path);

// Starts the file an entry's path names; false when it names none or did not start.
bool StartProgramOf(core::System& system, std::wstring_view path);

}  // namespace launcher
