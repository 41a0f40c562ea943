// The owner of an item list that the shell handed to us; it goes back through the
// shell's allocator.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include "platform/unique_handle.h"

namespace sendto {

struct PidlTraits {
    using Handle = LPITEMIDLIST;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::CoTaskMemFree(h); }
};

using UniquePidl = platform::UniqueHandle<PidlTraits>;

}  // namespace sendto
