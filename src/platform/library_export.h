// A function a loaded library exports, as a pointer of its own type: for the functions
// that are looked up at run time rather than imported (a library loaded late, or a
// function older Windows versions lack). Null if the library or the export is missing.
#pragma once

#include <windows.h>

namespace platform {

template <typename Function>
Function ExportOf(HMODULE library, const char* name) {
    // Through a plain function pointer: the documented way from FARPROC to another type.
    return library ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)))
                   : nullptr;
}

}  // namespace platform
