// The file a path finally names, as the file system sees it.
#pragma once

#include <string>

namespace platform {

// The file a path finally names, links followed (a Unix link under Wine too); the path
// itself when it names no file or the system cannot say.
std::wstring FinalPathOf(const std::wstring& path);

}  // namespace platform
