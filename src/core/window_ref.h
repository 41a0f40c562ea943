// A window handle as the platform-free code sees it: a value to pass along, never to use.
#pragma once

#include <cstdint>

namespace core {

enum class WindowRef : std::uintptr_t { None = 0 };

}  // namespace core
