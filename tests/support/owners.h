// Move-only owners for what the harness holds, on the program's own UniqueHandle.
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace e2e {

using platform::UniqueArgv;
using platform::UniqueFileHandle;
using platform::UniqueFind;
using platform::UniqueIcon;
using platform::UniqueKernelHandle;
using platform::UniqueLibrary;
using platform::UniqueMemoryDc;

// Any GDI object the harness is handed, whatever its kind.
using UniqueGdiObject = platform::UniqueHandle<platform::GdiObjectTraits<HGDIOBJ>>;

// A folder's change notification, which only tests wait on.
struct ChangeNotificationTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::FindCloseChangeNotification(h); }
};
using UniqueChangeNotification = platform::UniqueHandle<ChangeNotificationTraits>;

}  // namespace e2e
