// Files and folders for one test, under C:\launcher-tests\ of the test's own prefix.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "support/files.h"

namespace launcher_tests {

// A fresh, empty folder C:\launcher-tests\<name> (nested names allowed).
std::wstring FreshFolder(std::wstring_view name);

// Files and folders as tests/support reads and writes them.
using e2e::FileExists;
using e2e::ListFolder;
using e2e::ReadBytes;
using e2e::WriteBytes;
using e2e::ThisProgramFolder;

}  // namespace launcher_tests
