// Files and folders for one test, under C:\scratch\ of the test's own prefix.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "support/files.h"

namespace e2e {

// A fresh, empty folder C:\scratch\<name> (nested names allowed).
std::wstring FreshFolder(std::wstring_view name);

}  // namespace e2e
