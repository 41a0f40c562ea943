// Move-only owners for what the harness holds, on the program's own UniqueHandle.
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace e2e {

using platform::UniqueFileHandle;
using platform::UniqueIcon;
using platform::UniqueKernelHandle;

struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::FindClose(h); }
};

struct LibraryTraits {
    using Handle = HMODULE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::FreeLibrary(h); }
};

struct LocalMemoryTraits {
    using Handle = LPWSTR*;  // CommandLineToArgvW's array
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::LocalFree(h); }
};

struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};

using UniqueFind = platform::UniqueHandle<FindTraits>;
using UniqueLibrary = platform::UniqueHandle<LibraryTraits>;
using UniqueArgv = platform::UniqueHandle<LocalMemoryTraits>;
using UniqueGdiObject = platform::UniqueHandle<GdiObjectTraits>;

}  // namespace e2e
