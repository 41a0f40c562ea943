// The owner of an item list that the shell handed to us; it goes back through the
// shell's allocator (ILFree, which needs no COM library of ours).
#pragma once

#include <windows.h>

#include <shlobj.h>

#include "platform/unique_handle.h"

namespace platform {

struct PidlTraits {
    using Handle = LPITEMIDLIST;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::ILFree(h); }
};

using UniquePidl = UniqueHandle<PidlTraits>;

}  // namespace platform
