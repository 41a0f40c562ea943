// COM, brought in when something first needs it. Loading ole32 costs every start about a
// megabyte under Wine, for what only the Send To editor's picker and shortcuts use.
#pragma once

#include <windows.h>

#include <objidl.h>

namespace platform {

// Loads COM and enters a single-threaded apartment on this (the only) thread, once; the
// apartment is left when the process ends. False if COM cannot be had.
bool EnsureComApartment();

// CoCreateInstance for an in-process server, after EnsureComApartment.
HRESULT CreateInProcessInstance(REFCLSID clsid, REFIID iid, void** object);

// An empty stream in memory that grows as it is written (CreateStreamOnHGlobal).
HRESULT CreateMemoryStream(IStream** stream);

}  // namespace platform
