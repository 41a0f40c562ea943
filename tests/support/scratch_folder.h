// Files and folders for one test, under C:\scratch\ of the test's own prefix.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "support/files.h"

namespace e2e {

// A fresh, empty folder C:\scratch\<name> (nested names allowed).
std::wstring FreshFolder(std::wstring_view name);

// A path of exactly `length` characters under `under`, its last name ending in `ending`
// (".exe", say, or nothing), the folders on its way made; no name longer than any file
// system takes. Empty when `under` and `ending` leave no room for a name.
std::wstring PathOfLength(const std::wstring& under, std::size_t length, std::wstring_view ending);

}  // namespace e2e
