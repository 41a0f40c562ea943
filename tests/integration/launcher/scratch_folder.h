// Files and folders for one test, under C:\launcher-tests\ of the test's own prefix.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher_tests {

// A fresh, empty folder C:\launcher-tests\<name> (nested names allowed).
std::wstring FreshFolder(std::wstring_view name);

bool WriteBytes(const std::wstring& path, std::string_view bytes);
// The whole file; empty for a missing one.
std::string ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);
// The names in the folder, "." and ".." left out, sorted.
std::wstring ListFolder(const std::wstring& folder);

// The folder of this test program.
std::wstring TestProgramFolder();

}  // namespace launcher_tests
