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

}  // namespace e2e
