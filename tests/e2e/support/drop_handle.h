// A drop handle as the shell hands one to WM_DROPFILES: a DROPFILES record followed by the
// names, each ended by a NUL, and one more NUL. Header only, for the inspector (which
// posts it inside the program, where alone the handle means something) and the tests.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace e2e {

// Null if the memory could not be had. The receiver gives it back with DragFinish.
inline HGLOBAL MakeDropHandle(POINT point, bool nonClient, const std::vector<std::wstring>& names) {
    std::wstring list;
    for (const std::wstring& name : names) list += name + L'\0';
    list += L'\0';
    const SIZE_T bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GHND, bytes);
    if (!memory) return nullptr;
    auto* record = static_cast<DROPFILES*>(::GlobalLock(memory));
    if (!record) {
        ::GlobalFree(memory);
        return nullptr;
    }
    record->pFiles = sizeof(DROPFILES);
    record->pt = point;
    record->fNC = nonClient ? TRUE : FALSE;
    record->fWide = TRUE;
    std::memcpy(reinterpret_cast<BYTE*>(record) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    return memory;
}

}  // namespace e2e
